// The program's error numbers, one table: the number an "Error N: description" message shows.
// The file numbers are the ones the receiver's users know from the original program's
// messages; the serial line's are its own, above 8000.
#pragma once

namespace de120 {

// Files.
inline constexpr int kErrOutOfMemory = 7;     // a file too large to take in
inline constexpr int kErrFileNotFound = 53;   // no such file
inline constexpr int kErrDeviceIO = 57;       // reading or writing the disk failed
inline constexpr int kErrDiskFull = 61;       // no room left
inline constexpr int kErrPastEndOfFile = 62;  // a file shorter than an image
inline constexpr int kErrPermission = 70;     // no permission (a file, a folder, a device)
inline constexpr int kErrPathFileAccess = 75; // a path that is not a file, or any other failure
inline constexpr int kErrPathNotFound = 76;   // no such folder

// The serial line.
inline constexpr int kErrPortNotFound = 8002; // no such port
inline constexpr int kErrPortInUse = 8005;    // another program holds the port
inline constexpr int kErrPortOpen = 8010;     // any other failure to open it
inline constexpr int kErrSetting = 8015;      // a line setting the port refused
inline constexpr int kErrLine = 8020;         // the port failed during a transfer

} // namespace de120
