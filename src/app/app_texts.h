#pragma once

namespace cs {

// Text numbers of the main window used outside its captions.
inline constexpr int kTextProjectNotValid = 18;          // "Error! Project not Valid"
inline constexpr int kTextSendDefaultParameters = 1060;  // "The communication parameters of this project have never
                                                         // been saved. Send the default parameters to the device?"
inline constexpr int kTextPrintReport = 2032;            // "The report has been written. Print it now?"

}  // namespace cs
