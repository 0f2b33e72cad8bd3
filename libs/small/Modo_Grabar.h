#pragma once

// How a whole-record save treats its row: Nuevo adds it, Modificar changes the stored row and adds
// it when there is none.
enum class Modo_Grabar : int { Nuevo = 0, Modificar = 1 };
