#pragma once
#include <QString>
#include <functional>

class QWidget;

namespace cs {

// Runs work on a worker thread while a modal progress indication with text stays in front of every
// window, so the program keeps painting but nothing else can be started. Returns when work has ended;
// an exception thrown by work is rethrown here. work must not touch any widget.
void Run_Busy(QWidget* parent, const QString& text, const std::function<void()>& work);

}  // namespace cs
