#include "base/FileReplacement.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace wuxia {

FileReplacement::FileReplacement(std::string path)
    : m_path(std::move(path)), m_temporaryPath(m_path + ".XXXXXX"),
      m_descriptor(::mkostemp(m_temporaryPath.data(), O_CLOEXEC))
{}

FileReplacement::~FileReplacement()
{
    discard();
}

bool FileReplacement::write(std::string_view bytes)
{
    while (isOpen() && !bytes.empty()) {
        const ssize_t written = ::write(m_descriptor, bytes.data(), bytes.size());
        if (written > 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (written == 0 || errno != EINTR)
            discard();
    }
    return isOpen();
}

bool FileReplacement::commit()
{
    if (!isOpen())
        return false;
    const bool synced = ::fsync(m_descriptor) == 0;
    const bool closed = ::close(std::exchange(m_descriptor, -1)) == 0;
    if (synced && closed && std::rename(m_temporaryPath.c_str(), m_path.c_str()) == 0)
        return true;
    ::unlink(m_temporaryPath.c_str());
    return false;
}

void FileReplacement::discard()
{
    if (!isOpen())
        return;
    ::close(std::exchange(m_descriptor, -1));
    ::unlink(m_temporaryPath.c_str());
}

} // namespace wuxia
