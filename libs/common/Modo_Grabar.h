#pragma once
#include <QtGlobal>

// Save mode of the data libraries' whole-record saves: Nuevo adds the row; Modificar changes the
// row of the record's key and adds it when there is none.
enum class Modo_Grabar : qint32 { Nuevo = 0, Modificar = 1 };
