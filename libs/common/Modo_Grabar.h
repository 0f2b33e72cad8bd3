#pragma once
#include <QtGlobal>

// Save mode of every data library's whole-record saves (the record layer, Registro.h): Nuevo adds
// the row; Modificar changes the row of the record's key, keeping its key as stored, and adds it
// when there is none. The employment library spells the two NUEVO and Modificar (zj namespace).
enum class Modo_Grabar : qint32 { Nuevo = 0, Modificar = 1 };
