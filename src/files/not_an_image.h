// Files that are plainly not a VR-120 image. Open takes the first 7392 bytes of any file; this
// tells a channel list, a document or an archive picked by mistake from an image, so that the
// user is asked first (the window) or the file is refused unless forced (de120).
#pragma once

#include <string>
#include <string_view>

namespace de120 {

// What the first bytes of a file plainly are when they are not an image: "it holds text" (every
// byte a printable character, a tab or a line break, as ASCII or UTF-8), else "it is a CSV
// channel list" (the own or the CHIRP header, in another code page or before other bytes), "it
// is a PDF document", "it is a ZIP archive". Empty when the bytes may be an image. Only the first
// 7392 bytes are looked at.
std::string NotAnImageReason(std::string_view head);

// "radio.csv does not look like a VR-120 image (it holds text)."
std::string NotAnImageSentence(std::string_view name, std::string_view reason);

// True for a name ending in ".120" or ".tk1" (ASCII case ignored): the names images are saved
// under.
bool HasImageExtension(std::string_view path);

} // namespace de120
