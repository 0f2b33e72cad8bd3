#include "apps/shared/RegistroAbierto.h"

bool RegistroAbierto::Avisado(const db::Parent &registro) const
{
    return m_avisado && m_avisado->table == registro.table && m_avisado->key.names == registro.key.names
        && m_avisado->key.values == registro.key.values && m_avisado->identity.value == registro.identity.value;
}

bool RegistroAbierto::Sigue_Guardado(QWidget *propietario, const QString &base,
                                     const std::optional<db::Parent> &registro, AccionUsuario::Aviso aviso)
{
    if (!registro)
        return true;
    // Told already: asked again untold.
    if (Avisado(*registro))
        return AccionUsuario::Guardado(base, *registro) != false;
    if (AccionUsuario::Sigue_Guardado(propietario, base, *registro, aviso))
        return true;
    m_avisado = registro;
    return false;
}

bool RegistroAbierto::Borrado_Por_Otra_Copia(const QString &base, const std::optional<db::Parent> &registro) const
{
    return registro && (Avisado(*registro) || AccionUsuario::Guardado(base, *registro) == false);
}

void RegistroAbierto::Escrito(AccionUsuario::Resultado r, const QString &base,
                              const std::optional<db::Parent> &registro, bool conFila)
{
    if (registro && r == AccionUsuario::Resultado::Sin_Padre && !Avisado(*registro)
        && (!conFila || AccionUsuario::Guardado(base, *registro) == false))
        m_avisado = registro;
}
