#pragma once

namespace wuxia::test {

/// An OpenGL ES 2 context with a stencil buffer that needs no display. It is current on its thread while it lives,
/// and must outlive the renderer that draws with it.
class OffscreenContext {
public:
    explicit OffscreenContext(int width = 960, int height = 576);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    bool isValid() const { return m_valid; }
    /// Waits until everything drawn so far has been rasterised.
    void finish() const;

private:
    void* m_surface = nullptr;
    void* m_context = nullptr;
    bool m_valid = false;
};

} // namespace wuxia::test
