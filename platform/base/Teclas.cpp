/*
 * Maps codes to capitals through one fixed table and tells modifier keys from the rest. The QChar
 * overload goes through the int one, and Mayusculas_Letra through the overload, so a capital added
 * to the switch reaches all three.
 */
#include "platform/base/Teclas.h"

#include <Qt>

namespace Teclas {

int Mayusculas_Tecla(int c)
{
    if (c >= 97 && c <= 122)
        return c - 32;
    switch (c) {
    case 225: return 193; // á
    case 231: return 199; // ç
    case 233: return 201; // é
    case 237: return 205; // í
    case 241: return 209; // ñ
    case 243: return 211; // ó
    case 250: return 218; // ú
    case 252: return 220; // ü
    case 180: return 32;  // ´
    case 168: return 32;  // ¨
    default: return c;
    }
}

QChar Mayusculas_Tecla(QChar c)
{
    return c.unicode() < 256 ? QChar(Mayusculas_Tecla(int(c.unicode()))) : c;
}

QChar Mayusculas_Letra(QChar c)
{
    // Both marks are caught first because the key filter would turn them into blanks.
    return c == QChar(180) || c == QChar(168) ? c : Mayusculas_Tecla(c);
}

bool Modificador(int tecla)
{
    switch (tecla) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

} // namespace Teclas
