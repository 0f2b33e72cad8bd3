#include "apps/umbrella/EditorFilas.h"
#include "apps/shared/AccionUsuario.h"
#include "apps/shared/RegistroAbierto.h"
#include "apps/umbrella/ModVaCo.h"
#include "apps/umbrella/PaginaDatos.h"
#include "libs/common/Textos.h"
#include "platform/ui/ComprobacionSalida.h"
#include "platform/ui/Foco.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/Ventanas.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>

EditorFilas::EditorFilas(PaginaDatos *pagina, GridEX *grid, const Diseno &diseno, const QString &marco, QRect sitio)
    : QObject(pagina), m_pagina(pagina), m_grid(grid), m_diseno(diseno)
{
    for (int i = 0; i < 3; ++i)
        Boton(i, grid->parentWidget(), 8040, diseno.arriba + 600 * i, diseno.ancho);
    connect(grid, &GridEX::lecturaCambiada, this, [this](bool leida) {
        for (int i = 0; i < 3; ++i)
            m_botones[i]->setEnabled(leida);
    });
    m_marco = new QGroupBox(grid->parentWidget());
    m_marco->setObjectName(marco);
    m_marco->setGeometry(sitio);
    m_marco->setAutoFillBackground(true);
    m_marco->setVisible(false);
    // Every row the list writes belongs to the current entity: it is written only while the entity
    // is stored (another copy of the program may have deleted it), or not at all; a change, only
    // while the row written is still the row read (the one the frame was opened for: Escribir_Fila).
    grid->setEscritura([this](const std::function<bool()> &escribir, const std::optional<db::Parent> &fila) {
        return En_La_Entidad(fila, [&] { return escribir() && (!m_ademas || m_ademas()); });
    });
}

bool EditorFilas::En_La_Entidad(const std::optional<db::Parent> &fila, const std::function<bool()> &escribir,
                                AccionUsuario::Aviso aviso)
{
    using namespace ModVaCo;
    const T_clsDG &e = gtEntidad;
    bool correctos = e.DG_DATOSCOR;
    // Refused as gone: the row, or the entity it belongs to (which takes its rows with it), as the
    // entity's state notes. A row another copy deleted, or stored again, under an entity still the
    // one opened leaves the screen as it is, its list to be read again.
    if (gcRegistro.Escribir(
            m_pagina,
            [&] { return escribir() && gcDG->Revisar_Datos_Correctos(e.DG_NIF, e.DG_DISCRIMI, Base_General(), correctos); },
            fila, aviso)
        != AccionUsuario::Resultado::Hecho)
        return false;
    // The current entity keeps the flag its row holds now.
    gtEntidad.DG_DATOSCOR = correctos;
    return true;
}

void EditorFilas::Leer()
{
    using namespace ModVaCo;
    if (m_cargar)
        m_cargar();
    else
        m_grid->Reenlazar();
    // The current entity takes the flag its row holds now, which another copy's store of the rows
    // may have changed.
    T_clsDG guardada;
    if (m_grid->leida()
        && gcDG->Recuperar_Datos_Entidad(gtEntidad.DG_NIF, gtEntidad.DG_DISCRIMI, Base_General(), guardada, {},
                                         gtEntidad.DG_DEPARTAMENTO))
        gtEntidad.DG_DATOSCOR = guardada.DG_DATOSCOR;
}

bool EditorFilas::Releer()
{
    // The rows are the current entity's only while it is the very row opened: those another
    // entity, stored since under its key, has are not shown as the current entity's.
    return ModVaCo::gcRegistro.Lee_Junto(m_pagina, [this] { Leer(); });
}

void EditorFilas::setCarga(std::function<void()> cargar)
{
    m_cargar = std::move(cargar);
    m_grid->setReleer([this] {
        RelojArena reloj;
        Releer();
    });
}

void EditorFilas::Terminar_Marco(int fila, const Acciones &acciones)
{
    m_acciones = acciones;
    Boton(3, m_marco, 5520, fila, 1695);
    // The frame's Cancelar, or Escape in the frame, keeps nothing of it: it closes whatever the box
    // being left holds.
    QPushButton *cancelar = Boton(4, m_marco, 7440, fila, 1695);
    ComprobacionSalida::Sin_Comprobar(cancelar);
    Ventanas::Escape_Pulsa(m_marco, cancelar);
}

QPushButton *EditorFilas::Boton(int indice, QWidget *padre, int x, int y, int ancho)
{
    auto *b = new QPushButton(padre);
    b->setObjectName(QStringLiteral("%1(%2)").arg(m_diseno.botones).arg(indice));
    b->setGeometry(Ventanas::Twips(x, y, ancho, 495));
    connect(b, &QPushButton::clicked, this, [this, indice] { Pulsar(indice); });
    m_botones[indice] = b;
    return b;
}

void EditorFilas::Carga_Textos()
{
    const int textos[5] = {9011, 9012, 9013, 9001, 9002};
    for (int i = 0; i < 5; ++i)
        m_botones[i]->setText(ModUtil::Carga_Texto(textos[i]));
}

void EditorFilas::Pulsar(int indice)
{
    switch (indice) {
    case 0:
    case 1:
        if (!m_grid->leida() || (indice == 1 && m_grid->filaActual() == 0))
            return;
        m_nueva = indice == 0;
        m_filaAbierta.reset();
        if (!m_nueva && !Abrir_Fila())
            return;
        m_acciones.preparar(m_nueva);
        Foco::Recordar_Origen(m_marco);
        Mostrar(true);
        m_acciones.primero->setFocus();
        break;
    case 2:
        if (!m_grid->leida() || m_grid->filas() == 0 || !m_pagina->Preguntar(m_diseno.titulo, m_diseno.texto))
            return;
        Borrar_Fila();
        break;
    case 3:
        if (m_acciones.aceptar())
            Mostrar(false);
        break;
    case 4:
        Mostrar(false);
        break;
    default:
        break;
    }
}

void EditorFilas::Mostrar(bool abierto)
{
    for (QWidget *w : std::as_const(m_bloqueados))
        w->setEnabled(!abierto);
    emit m_pagina->editorAbierto(abierto);
    // Closed, it gives the focus back to the button or list it was opened from, not to the next
    // control of the screen.
    if (!abierto) {
        Foco::Volver_Al_Origen(m_marco);
        m_filaAbierta.reset();
    }
    m_marco->setVisible(abierto);
    if (abierto)
        m_marco->raise();
}

bool EditorFilas::Abrir_Fila()
{
    // The row is found again in the list read anew by the columns of its key.
    QList<int> clave;
    for (const QString &columna : m_grid->filaLeida(m_grid->filaActual()).key.names)
        clave << m_grid->columnaDe(columna);
    if (ModVaCo::gcRegistro.Abre_Fila(m_pagina, *m_grid, clave, [this] { Leer(); }) != AccionUsuario::Estado::Guardado)
        return false;
    m_filaAbierta = m_grid->filaLeida(m_grid->filaActual());
    return true;
}

int EditorFilas::Fila_Abierta() const
{
    for (int f = 1; m_filaAbierta && f <= m_grid->filas(); ++f) {
        const db::Parent leida = m_grid->filaLeida(f);
        if (leida.identity.value == m_filaAbierta->identity.value && leida.key.values == m_filaAbierta->key.values)
            return f;
    }
    return 0;
}

void EditorFilas::Borrar_Fila()
{
    m_grid->setPermitirBorrar(true);
    const bool borrada = En_La_Entidad(m_grid->filaLeida(m_grid->filaActual()), [this] { return m_grid->borrar(); },
                                       AccionUsuario::Aviso::Borrar);
    m_grid->setPermitirBorrar(false);
    // A row another copy deleted meanwhile, or a delete undone, shows as the table holds it; the
    // entity another copy deleted (told by the delete) is left for the entity list.
    if (!borrada)
        Releer();
}

bool EditorFilas::Escribir_Fila(const QList<QPair<int, QVariant>> &celdas, const std::function<bool()> &ademas)
{
    // A row is written only through a list that holds what is stored: a new one after the list is
    // read again; a change only to the row it was opened from, which a list that could not be read
    // since no longer holds.
    if (!m_grid->leida() && m_nueva && !Releer())
        return false;
    if (!m_grid->leida())
        return false;
    m_escribiendo = true;
    // A change goes to the row the frame was opened for, where the list, read again since, shows
    // it. One the list no longer shows is refused as gone, as every later Aceptar is: the frame
    // never writes the row another copy stored under its key, nor the row now in its place.
    const int fila = m_nueva ? 0 : Fila_Abierta();
    bool bien = m_nueva || fila > 0;
    if (bien) {
        if (!m_nueva)
            m_grid->setFilaActual(fila);
        m_grid->setPermitirAnadir(m_nueva);
        m_grid->setPermitirModificar(true);
        bien = !m_nueva || m_grid->nuevaFila();
        for (const auto &[col, valor] : celdas)
            bien = bien && m_grid->setValor(col, valor);
        m_ademas = ademas;
        bien = bien && m_grid->grabar();
        m_ademas = {};
    } else {
        En_La_Entidad(m_filaAbierta, [] { return false; });
    }
    // A failed write is read again in the same user action: a locked file the user chose not to
    // wait for is not asked about again.
    if (bien)
        QApplication::processEvents();
    m_grid->setPermitirAnadir(false);
    m_grid->setPermitirModificar(false);
    // An entity another copy deleted has no rows any more: those stored under its key now are
    // another entity's, never read as its own. The frame keeps what was typed.
    if (!bien && ModVaCo::gcRegistro.Borrado()) {
        m_grid->Limpiar();
    } else if (!bien) {
        Releer();
        if (const int abierta = m_nueva ? 0 : Fila_Abierta())
            m_grid->setFilaActual(abierta);
    }
    m_escribiendo = false;
    return bien;
}
