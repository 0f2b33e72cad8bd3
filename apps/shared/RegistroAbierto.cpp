/*
 * Finds out whether a record held open was deleted by another copy, and keeps that answer in
 * m_avisado. Checks look there first, so a loss already told needs no new query and no second
 * notice. Leer puts the check and the caller's reads into one read of the file, and Lee_Junto and
 * Abre_Fila build on it. Writes pass through Escribir, and Escrito notes a loss they found without
 * leaving the screens.
 */
#include "apps/shared/RegistroAbierto.h"
#include "platform/db/OneRead.h"
#include "platform/ui/GridEX.h"

using AccionUsuario::Aviso;

RegistroAbierto::RegistroAbierto(std::function<QString()> base, std::function<Fila()> padre, Perdido perdido)
    : m_base(std::move(base)), m_padre(std::move(padre)), m_perdido(std::move(perdido))
{
}

bool RegistroAbierto::Avisado(const db::Parent &registro) const
{
    // The identity counts as well as the key: a new record stored under the same key is not taken
    // for the lost one.
    return m_avisado && m_avisado->table == registro.table && m_avisado->key.names == registro.key.names
        && m_avisado->key.values == registro.key.values && m_avisado->identity.value == registro.identity.value;
}

RegistroAbierto::Estado RegistroAbierto::Guardado(const Fila &registro) const
{
    if (!registro)
        return Estado::Guardado;
    if (Avisado(*registro))
        return Estado::Borrado;
    const std::optional<bool> guardado = AccionUsuario::Guardado(base(), *registro);
    // No value means the check could not be read, which is kept apart from false so that an
    // unreadable file does not pass for a deletion.
    return !guardado ? Estado::Sin_Leer : *guardado ? Estado::Guardado : Estado::Borrado;
}

void RegistroAbierto::Perdido_Desde(QWidget *propietario, const Fila &registro, Aviso aviso)
{
    // `registro` must hold a row here. It is noted before m_perdido runs, so a check made while
    // the screens are being left does not repeat the notice.
    if (!Avisado(*registro)) {
        AccionUsuario::Avisa_Borrado(propietario, aviso);
        m_avisado = registro;
    }
    if (m_perdido)
        m_perdido(propietario);
}

RegistroAbierto::Estado RegistroAbierto::Comprueba(QWidget *propietario, const Fila &registro, Aviso aviso)
{
    if (!registro)
        return Estado::Guardado;
    // Told already: asked again untold.
    const Estado e = Avisado(*registro) ? Estado::Borrado : AccionUsuario::Comprueba_Guardado(base(), *registro);
    if (e == Estado::Borrado)
        Perdido_Desde(propietario, registro, aviso);
    return e;
}

bool RegistroAbierto::Lee_Junto(QWidget *propietario, const Fila &registro, const std::function<void()> &leer)
{
    return Leer(propietario, registro, leer) != Estado::Borrado;
}

RegistroAbierto::Estado RegistroAbierto::Leer(QWidget *propietario, const Fila &registro,
                                              const std::function<void()> &leer)
{
    Estado e = Estado::Guardado;
    {
        // This object's scope is the read: the check and `leer` must both stay inside the block,
        // and the notice outside it.
        db::OneRead leyendo(base());
        e = Guardado(registro);
        if (e != Estado::Borrado)
            leer();
    }
    if (e == Estado::Borrado)
        Perdido_Desde(propietario, registro, Aviso::Leer);
    return e;
}

namespace {

// The row of `grid` whose columns `clave` hold `valores`; 0 when there is none.
int Fila_De(const GridEX &grid, const QList<int> &clave, const QVariantList &valores)
{
    // Rows count from 1, which leaves 0 free for "not found". `valores` needs one value for each
    // column of `clave`.
    for (int f = 1; f <= grid.filas(); ++f) {
        bool igual = true;
        for (int i = 0; igual && i < clave.size(); ++i)
            igual = grid.valor(f, clave[i]) == valores[i];
        if (igual)
            return f;
    }
    return 0;
}

} // namespace

RegistroAbierto::Estado RegistroAbierto::Abre_Fila(QWidget *propietario, const Fila &registro, GridEX &grid,
                                                   const QList<int> &clave, const std::function<void()> &leer,
                                                   const std::function<bool()> &leerFila)
{
    // Key and identity are taken before `leer` reloads the grid, since row numbers may shift: if
    // another copy deleted row 2, the row listed as 5 is found again as 4.
    const int listada = grid.filaActual();
    QVariantList valores;
    for (int c : clave)
        valores << grid.valor(listada, c);
    const db::Identity identidad = grid.identidad(listada);
    bool hallada = false;
    bool leida = false;
    // The two flags separate the outcomes: an unread list or a missing row leaves `hallada` false,
    // while a failed `leerFila` leaves it true with `leida` false.
    const Estado e = Leer(propietario, registro, [&] {
        leer();
        if (!grid.leida())
            return;
        const int f = Fila_De(grid, clave, valores);
        hallada = f > 0 && AccionUsuario::Misma_Fila(grid.identidad(f), identidad);
        if (!hallada)
            return;
        grid.setFilaActual(f);
        leida = !leerFila || leerFila();
    });
    if (e != Estado::Guardado)
        return e;
    // The list or the row not read, told by its read or by the question the user answered: the
    // list says so, and nothing opens.
    if (!grid.leida() || (hallada && !leida))
        return Estado::Sin_Leer;
    // The list was read, so a row not found in it is really gone.
    if (!hallada) {
        AccionUsuario::Avisa_Borrado(propietario, Aviso::Abrir);
        return Estado::Borrado;
    }
    return Estado::Guardado;
}

bool RegistroAbierto::Borrado_Por_Otra_Copia(const Fila &registro) const
{
    // An unreadable file also answers false.
    return Guardado(registro) == Estado::Borrado;
}

AccionUsuario::Resultado RegistroAbierto::Escribir(QWidget *propietario, const Fila &registro,
                                                   const std::function<bool()> &escribir, const Fila &fila,
                                                   AccionUsuario::Aviso aviso)
{
    const QString b = base();
    // Without a stored record there is no parent to check, and `fila` is not used for the write.
    const AccionUsuario::Resultado r = registro
        ? AccionUsuario::Escribir_Fila(propietario, b, fila, *registro, escribir, aviso)
        : AccionUsuario::Escribir(propietario, b, std::nullopt, escribir, aviso);
    Escrito(r, registro, fila.has_value());
    return r;
}

void RegistroAbierto::Escrito(AccionUsuario::Resultado r, const Fila &registro, bool conFila)
{
    // Under a row, Sin_Padre may mean that only the row went, so the record is checked again.
    // Comparing with false leaves out the unread case: an empty optional is not equal to false,
    // and nothing is noted.
    if (registro && r == AccionUsuario::Resultado::Sin_Padre && !Avisado(*registro)
        && (!conFila || AccionUsuario::Guardado(base(), *registro) == false))
        m_avisado = registro;
}
