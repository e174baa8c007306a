#pragma once

#include <string>
#include <string_view>

/// A remembered password as text: a marker, then in Base64 a nonce, the AES-256-GCM ciphertext and its tag. The key
/// is made on first use and kept by the host's store of secrets. A host without one, and older versions, keep it in
/// the private writable folder, readable by its owner only; such a key moves into the store once there is one.
namespace wuxia::passwordSeal {

/// Empty for an empty password, and when no key can be kept.
std::string seal(std::string_view password);
/// Text without the marker is a password that an older installation left in the clear.
/// Empty when the seal does not hold.
std::string unseal(std::string_view stored);

} // namespace wuxia::passwordSeal
