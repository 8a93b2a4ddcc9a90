#pragma once

namespace cs {

// Text numbers of the table windows used outside their captions.
inline constexpr int kTextNoFreePlace = 979;           // "No free place of this length in the Internal Data Array"
inline constexpr int kTextTypeAndLengthFirst = 980;    // "Select the Type and insert a Length between 1 and 4 first"
inline constexpr int kTextRowHasPosition = 981;        // "The row has a Position already"
inline constexpr int kTextPictureNotSaved = 989;       // "The picture could not be saved: " + reason
inline constexpr int kTextOverwriteRow = 1100;         // "Row Already used. Do you want to overwrite the values?"
inline constexpr int kTextCopiedRowDoesNotFit = 1101;  // "Error in the Copy values!!! Copy a valid row before Paste it"
inline constexpr int kTextNothingCopied = 1102;        // "Error!!! Copy a valid row before Paste it"

}  // namespace cs
