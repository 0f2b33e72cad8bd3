#include "apps/shared/RegistroAbierto.h"

bool RegistroAbierto::Sigue_Guardado(QWidget *propietario, const QString &base, const db::Parent &registro)
{
    if (!m_borrado)
        m_borrado = !AccionUsuario::Sigue_Guardado(propietario, base, registro);
    return !m_borrado;
}

void RegistroAbierto::Escrito(AccionUsuario::Resultado r, const QString &base, const db::Parent &registro,
                              bool conFila)
{
    if (r == AccionUsuario::Resultado::Sin_Padre)
        m_borrado = m_borrado || !conFila || AccionUsuario::Guardado(base, registro) == false;
}
