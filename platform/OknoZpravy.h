// The box on screen that shows a message of the dialog service.
#pragma once

#include "platform/DialogovaSluzba.h"

#include <memory>

class QMessageBox;
class QWidget;

// The box for the message, owned by aVlastnik's window when there is one; as wide as its
// title needs where the screen allows. F1 in it opens the message's help topic, else the
// topic of aVlastnik.
std::unique_ptr<QMessageBox> OknoZpravy(const tZpravaDialogu& aZprava, QWidget* aVlastnik);
