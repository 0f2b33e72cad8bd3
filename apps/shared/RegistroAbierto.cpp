#include "apps/shared/RegistroAbierto.h"
#include "platform/db/OneRead.h"

RegistroAbierto::RegistroAbierto(std::function<QString()> base, std::function<Fila()> padre)
    : m_base(std::move(base)), m_padre(std::move(padre))
{
}

bool RegistroAbierto::Avisado(const db::Parent &registro) const
{
    return m_avisado && m_avisado->table == registro.table && m_avisado->key.names == registro.key.names
        && m_avisado->key.values == registro.key.values && m_avisado->identity.value == registro.identity.value;
}

bool RegistroAbierto::Sigue_O_Avisa_Una_Vez(QWidget *propietario, const Fila &registro, AccionUsuario::Aviso aviso)
{
    if (!registro)
        return true;
    // Told already: asked again untold.
    if (Avisado(*registro))
        return AccionUsuario::Guardado(base(), *registro) != false;
    if (AccionUsuario::Sigue_Guardado(propietario, base(), *registro, aviso))
        return true;
    m_avisado = registro;
    return false;
}

bool RegistroAbierto::Lee_Junto(QWidget *propietario, const Fila &registro, const std::function<void()> &leer)
{
    {
        db::OneRead leyendo(base());
        if (!Borrado_Por_Otra_Copia(registro)) {
            leer();
            return true;
        }
    }
    if (!Sigue_O_Avisa_Una_Vez(propietario, registro))
        return false;
    // Stored after all, as far as can be read now (the file held by another program): read as
    // without the check.
    leer();
    return true;
}

bool RegistroAbierto::Borrado_Por_Otra_Copia(const Fila &registro) const
{
    return registro && (Avisado(*registro) || AccionUsuario::Guardado(base(), *registro) == false);
}

AccionUsuario::Resultado RegistroAbierto::Escribir(QWidget *propietario, const Fila &registro,
                                                   const std::function<bool()> &escribir, const Fila &fila,
                                                   AccionUsuario::Aviso aviso)
{
    const QString b = base();
    const AccionUsuario::Resultado r = registro
        ? AccionUsuario::Escribir_Fila(propietario, b, fila, *registro, escribir, aviso)
        : AccionUsuario::Escribir(propietario, b, std::nullopt, escribir, aviso);
    Escrito(r, registro, fila.has_value());
    return r;
}

void RegistroAbierto::Escrito(AccionUsuario::Resultado r, const Fila &registro, bool conFila)
{
    if (registro && r == AccionUsuario::Resultado::Sin_Padre && !Avisado(*registro)
        && (!conFila || AccionUsuario::Guardado(base(), *registro) == false))
        m_avisado = registro;
}
