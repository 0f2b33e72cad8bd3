#pragma once
#include <QDialog>

namespace kw04 {

// The small window that tells, in both languages, that a print is under way. It has no buttons
// and cannot be closed by the user.
class FrmImpr : public QDialog {
    Q_OBJECT
public:
    explicit FrmImpr(QWidget *parent = nullptr);
};

} // namespace kw04
