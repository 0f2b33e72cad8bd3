#pragma once
#include <QList>
#include <QString>

#include <initializer_list>

class QLabel;
class QLineEdit;
class QGridLayout;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QWidget;

namespace zj04 {

// The plain controls the capture screens are built of, named as the screens name them.
namespace Controles {

QLineEdit *Caja(QWidget *padre, const char *nombre);
// A label of the array Etiqueta, wrapping long captions.
QLabel *Etiqueta(QWidget *padre, int indice, const QString &texto);
// The labels Etiqueta(0), Etiqueta(1)... of a screen, captioned with the texts of those numbers.
QList<QLabel *> Etiquetas(QWidget *padre, std::initializer_list<int> textos);
// The small search button of the array Boton, with the search picture and no caption; a click
// reaches it, Tab passes it by.
QPushButton *Buscar(QWidget *padre, int indice);

// A grid of rows packed close, for screens of many rows.
QGridLayout *Rejilla(QWidget *marco);

// The sex of a person: the options OpH "Hombre" and OpM "Mujer" in the frame fraTipo, "Hombre"
// chosen.
QGroupBox *Sexo(QWidget *padre, QRadioButton *&hombre, QRadioButton *&mujer);

} // namespace Controles

} // namespace zj04
