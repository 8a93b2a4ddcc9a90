#pragma once
#include <QIcon>

namespace cs {

// The pictures of the main window's buttons, drawn by the program itself.
enum class ButtonPicture { Info, Options, Close, New, Open, Communication, Variables, Certificates, Update, Generic };

QIcon Draw_Button_Picture(ButtonPicture picture, int size);

}  // namespace cs
