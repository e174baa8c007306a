#pragma once

#include <optional>
#include <string>
#include <string_view>

// The two forms in which a data file may be stored, nested in any order. Pure functions of byte strings.
//
//   enciphered:  "ENCRYPTION", uint32 length, int16 mode 0, AES-128-ECB blocks of the zero-padded content
//   compressed:  "QZZIP-----", uint32 length, a zlib stream

namespace wuxia {

namespace utilFile {

/// Downloaded files are unwrapped too, so a header may not ask for just any amount of memory or work.
inline constexpr std::size_t kLargestUnwrapped = 64 << 20;
inline constexpr int kMostWrappings = 16;

/// Strips every wrapping; plain data comes back as it is. Nothing when a layer is damaged or a limit is passed.
std::optional<std::string> HandelData(std::string data);

} // namespace utilFile

namespace utilZip {

bool IsZipData(std::string_view data);
std::optional<std::string> compressContents(std::string_view content);
std::optional<std::string> uncompressContents(std::string_view container);

} // namespace utilZip

/// The enciphered form under any key of 16 bytes.
namespace VrAes {

bool isEnciphered(std::string_view data);
std::optional<std::string> saveString(std::string_view key, std::string_view content);
std::optional<std::string> loadString(std::string_view key, std::string_view data);

} // namespace VrAes

/// The enciphered form under this build's file key.
namespace FileDecrypt {

std::optional<std::string> saveString(std::string_view content);
std::optional<std::string> loadString(std::string_view data);

} // namespace FileDecrypt

} // namespace wuxia
