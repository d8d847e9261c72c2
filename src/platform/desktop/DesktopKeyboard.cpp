/*
 * Turns Qt key events into edits of the keyboard entry that was opened last. Opening an entry
 * stores a weak pointer to it and installs an event filter on the whole application. The filter
 * swallows keys while that entry is being typed in and lets everything through once it is done,
 * cancelled or gone.
 */
#include "platform/desktop/DesktopKeyboard.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace tez {
namespace {

void Type(KeyboardEntry& entry, const QKeyEvent& key) {
  if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
    entry.status = KeyboardEntry::Status::Done;
  } else if (key.key() == Qt::Key_Escape) {
    entry.status = KeyboardEntry::Status::Cancelled;
  } else if (key.key() == Qt::Key_Backspace) {
    // Goes through UTF-32 so that Backspace removes a whole code point. The text is UTF-8, where é
    // may take two bytes, and cutting one would leave a broken character.
    std::u32string characters = QString::fromStdString(entry.text).toStdU32String();
    if (!characters.empty()) characters.pop_back();
    entry.text = QString::fromStdU32String(characters).toStdString();
  } else if (!key.text().isEmpty() && key.text().front().category() != QChar::Other_Control) {
    entry.text += key.text().toStdString();
  }
}

}  // namespace

DesktopKeyboard::DesktopKeyboard() {
  Keyboard::Instance().opened.Connect(*this, [this](std::weak_ptr<KeyboardEntry> entry) {
    current = std::move(entry);
    // The filter is never removed. Installing it again for the next entry does not double it,
    // since Qt just moves it to the front.
    QCoreApplication::instance()->installEventFilter(this);
  });
}

bool DesktopKeyboard::eventFilter(QObject* /*watched*/, QEvent* event) {
  const auto entry = current.lock();
  if (!entry || entry->status != KeyboardEntry::Status::Typing) return false;
  // ShortcutOverride is accepted as well, so that Qt delivers the key as a press instead of
  // triggering a shortcut with it.
  if (event->type() == QEvent::KeyPress) {
    Type(*entry, static_cast<const QKeyEvent&>(*event));
  } else if (event->type() != QEvent::ShortcutOverride) {
    return false;
  }
  event->accept();
  return true;
}

}  // namespace tez
