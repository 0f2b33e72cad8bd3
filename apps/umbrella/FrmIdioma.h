#pragma once
#include <QDialog>

class QRadioButton;
class QPushButton;
class QGroupBox;

// Language dialog: Spanish or Basque for the current user.
class FrmIdioma : public QDialog {
    Q_OBJECT
public:
    explicit FrmIdioma(QWidget *parent = nullptr);

private:
    void Aceptar();

    QGroupBox *m_marco;
    QRadioButton *m_castellano;
    QRadioButton *m_euskara;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
};
