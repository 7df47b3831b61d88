/*
 * Plays the replacement sound when one is set, otherwise Qt's own.
 */
#include "Beep.h"

#include <QApplication>

namespace window {

std::function<void()> BeepSound;

void Beep() {
  if (BeepSound) BeepSound();
  else QApplication::beep();
}

}  // namespace window
