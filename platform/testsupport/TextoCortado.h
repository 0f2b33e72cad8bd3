#pragma once
#include <QString>

class QLineEdit;

namespace qxtest {

// Why a shown box does not draw its whole text where a person sees it: its drawn text reaching a
// side of the box, or narrower than the text (part of it scrolled out of sight). Empty when the
// whole text shows inside the box.
QString textoCortado(QLineEdit *caja);

} // namespace qxtest
