#include "NumericField.h"

namespace window {

TNumericField::TNumericField(QWidget* Parent, QRect Bounds) : QLineEdit(Parent) {
  setGeometry(Bounds);
  QObject::connect(this, &QLineEdit::textChanged, this, [this] { Fire(OnChange); });
}

}  // namespace window
