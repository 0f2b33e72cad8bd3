#pragma once
#include <QStringList>

class QWidget;

namespace qxtest {

class Escenario;

// A screen opened on a stored record and stored again without typing must store what it read.
// These read the stored rows exactly as the file holds them and pass through a screen as a person
// reading it does, for the programs' round-trip tests.

// Every row of those tables of a database of the folder (by its settings key), one line each:
// "TABLE: COL=value, COL=value ...", every value as SQLite quotes it (a real with all its digits,
// a text in quotes, NULL), the rows in the order of their keys.
QStringList Foto(const Escenario &e, const QString &clave, const QStringList &tablas);
// What changed between two photos: the rows that went, then the rows that came.
QStringList Cambios(const QStringList &antes, const QStringList &despues);

// Moves through the window's controls with Tab from the one that has the focus until the focus
// is back on it (at most `maximo` steps), typing nothing.
void Recorrer(QWidget *ventana, int maximo = 300);

} // namespace qxtest
