#pragma once

namespace cs {

// Makes a console the program writes to show its UTF-8 output as such while the program runs: a Windows
// console reads what it is given in its own code page (OEM, not UTF-8) unless told, and gets that code
// page back when the program ends. Output to a file or pipe is the same bytes either way; a POSIX
// terminal follows the locale and needs nothing.
void Show_Utf8_In_Console();

}  // namespace cs
