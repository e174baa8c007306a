#pragma once

#include "base/Xml.h"

#include <optional>
#include <string>
#include <string_view>

namespace wuxia {

/// The root element of every file that the game saves for the player.
inline constexpr std::string_view kSavedRootName = "Root";

/// How a file that the game saved for the player was read.
enum class SavedRead {
    Missing,
    Whole,
    /// It was there but could not be read whole: it is kept beside its name, the player is told, and the document
    /// holds what could still be read.
    Salvaged,
};

/// Reads one of the player's saved XML files (the settings, the remembered accounts, the user's own file). A damaged
/// one is renamed to `<path>.damaged` (then `.damaged-2`, ...), so that saving again loses nothing of it, and noted
/// in DamagedFiles by its name within the storage folder, with the name of the kept copy and whether any of it was
/// read, which every scene tells the player. The document then holds the elements that stood whole before the
/// damage; it is empty when none did. A folder or anything else that is no file in its place counts as damaged, with
/// nothing read; so does a document whose root element is not `rootName`, unless such a one is to be read as it
/// stands, as the settings are.
enum class ForeignRoot { Discard, Read };
SavedRead loadSavedDocument(CRapidxmlDoc& document, const std::string& path, std::string_view rootName = kSavedRootName,
                            ForeignRoot foreign = ForeignRoot::Discard);

/// The longest start of the text that ends after a whole tag, followed by the end tags of the elements still open
/// there; none when no element begins whole. A text cut short, or ending in what a disk fault leaves (zeros, bytes
/// that make no tag), keeps everything before the cut.
std::optional<std::string> wholeStart(std::string_view text);

} // namespace wuxia
