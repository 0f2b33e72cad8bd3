#include "apps/equipment/PaginaXK.h"
#include "apps/shared/AlRestaurar.h"
#include "apps/equipment/Avisos.h"
#include "apps/equipment/Controles.h"
#include "apps/equipment/Detalles.h"
#include "apps/equipment/ModVarCon.h"
#include "libs/common/Textos.h"
#include "libs/small/ClsXK.h"
#include "platform/ui/BarraQK2.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/Ventanas.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

namespace xk04 {

using ModUtil::Carga_Texto;

PaginaXK::PaginaXK(MDISoXK &mdi, const QString &nombre, const QString &lugar, int tipo)
    : m_mdi(mdi), m_var(mdi.var())
{
    setObjectName(nombre);
    m_barra = new BarraQK2(this);
    m_barra->setObjectName(QStringLiteral("BarraQK21"));
    m_barra->setGeometry(8, 8, 772, 28);
    m_barra->setTitulo(lugar);
    m_lblProyecto = Controles::Etiqueta(this, QStringLiteral("LblProyecto"), Carga_Texto(tipo), QRect(8, 40, 772, 22), true);
    // While the main window shows the page (maximised, it is shown, hidden and shown again) the
    // focus would pass through its boxes and run their leave checks: none takes the focus until
    // the page stands shown.
    setEnabled(false);
    Al_Restaurar(this, [this] { Reaparecer(); });
}

void PaginaXK::Anadir_Botones(std::initializer_list<int> indices)
{
    // Leaving and storing at the left, moving through the path at the right.
    static const struct { int texto; QRect sitio; } botones[] = {
        {9011, QRect(8, 440, 130, 44)},   // Salir sin Grabar
        {9004, QRect(650, 440, 130, 44)}, // Siguiente
        {9003, QRect(466, 440, 130, 44)}, // Anterior
        {9008, QRect(146, 440, 130, 44)}, // Grabar y Salir
        {9012, QRect(604, 440, 176, 44)}, // Validar, Grabar y Salir
    };
    // Tab goes along the row as the dialogs' buttons do, from the right: the way on first,
    // leaving without storing last.
    QList<int> orden(indices);
    std::sort(orden.begin(), orden.end(), [](int a, int b) { return botones[a].sitio.x() > botones[b].sitio.x(); });
    for (int i : std::as_const(orden)) {
        QToolButton *b = Controles::Boton(this, i, Carga_Texto(botones[i].texto), botones[i].sitio);
        // Leaving without storing throws away what was typed, so a click on it takes no focus from
        // the box being typed in and runs no check of it.
        if (i == SalirSinGrabar)
            b->setFocusPolicy(Qt::TabFocus);
        connect(b, &QToolButton::clicked, this, [this, i] { Boton_Click(i); });
    }
}

void PaginaXK::Anadir_Lista(GridEX *grid, int primero, QPoint sitio, bool columna, std::function<void()> cargar,
                            std::function<void(bool nueva)> abrir, std::function<void()> borrar,
                            std::function<bool()> leerFila)
{
    grid->setReleer([this, grid] { Lee_Lista(grid); });
    connect(grid, &GridEX::lecturaCambiada, this, [this] {
        Estado_Listas();
        if (!m_cajasTotales.isEmpty())
            Muestra_Totales_Guardados();
    });
    static const struct { int texto; const char *icono; } botones[3] = {
        {9009, "NUEVO"}, {9005, "MODIFICAR"}, {9010, "BORRAR"}};
    const QSize tamano = columna ? QSize(92, 48) : QSize(92, 56);
    Lista l{grid, primero, std::move(cargar), std::move(abrir), std::move(borrar), std::move(leerFila), {}};
    for (int k = 0; k < 3; ++k) {
        const QPoint p = columna ? sitio + QPoint(0, k * (tamano.height() + 3)) : sitio + QPoint(k * (tamano.width() + 4), 0);
        const int indice = primero + k;
        l.botones[k] = Controles::Boton(this, indice, Carga_Texto(botones[k].texto), QRect(p, tamano),
                                        QString::fromLatin1(botones[k].icono));
        connect(l.botones[k], &QToolButton::clicked, this, [this, indice] { Boton_Click(indice); });
    }
    m_listas << l;
}

void PaginaXK::Estado_Listas()
{
    for (const Lista &l : std::as_const(m_listas))
        Controles::Estado_Lista(l.botones[0], l.botones[1], l.botones[2], l.grid->leida(), l.grid->filas() > 0);
}

bool PaginaXK::Lee_Guardado(GridEX *grid)
{
    for (const Lista &l : std::as_const(m_listas))
        if (!grid || l.grid == grid)
            l.cargar();
    if (m_cajasTotales.isEmpty())
        return true;
    const bool leidos = Muestra_Totales_Guardados();
    return !m_listas.isEmpty() || leidos;
}

bool PaginaXK::Lee_Lista(GridEX *grid)
{
    RelojArena reloj;
    return m_var.gcRegistro.Lee_Junto(this, [&] { Lee_Guardado(grid); });
}

void PaginaXK::Relee_Lista(GridEX *grid, const QVariant &clave)
{
    if (Lee_Lista(grid))
        Situar(grid, clave);
}

void PaginaXK::Situar(GridEX *grid, const QVariant &clave)
{
    const int fila = clave.toString().isEmpty() ? 0 : grid->buscarFila(9, clave);
    grid->setFilaActual(fila > 0 ? fila : grid->filas());
}

void PaginaXK::Modificar(const Lista &l)
{
    RelojArena reloj;
    const QVariant clave = l.grid->valor(9);
    switch (m_var.gcRegistro.Abre_Fila(this, *l.grid, {9}, [&] { Lee_Guardado(l.grid); }, l.leerFila)) {
    case AccionUsuario::Estado::Guardado:
        l.abrir(false);
        break;
    case AccionUsuario::Estado::Borrado:
        // The row gone, the page stands where it stood; the project gone, the project list shows.
        if (!m_var.gcRegistro.Borrado())
            Situar(l.grid, clave);
        break;
    case AccionUsuario::Estado::Sin_Leer:
        break;
    }
}

void PaginaXK::Boton_Click(int indice)
{
    for (const Lista &l : std::as_const(m_listas)) {
        if (indice < l.primero || indice > l.primero + 2)
            continue;
        // Nothing is added to, changed in or deleted from a list that could not be read.
        if (!l.grid->leida())
            return;
        if (indice == l.primero)
            l.abrir(true);
        else if (l.grid->filaActual() == 0)
            return; // nothing to change or delete
        else if (indice == l.primero + 1)
            Modificar(l);
        else if (Avisos::Confirma_Borrado(m_var, this))
            l.borrar();
        return;
    }
    switch (indice) {
    case SalirSinGrabar:
        Ir_A(MDISoXK::Pantalla::Proyectos);
        break;
    case Siguiente:
    case Anterior: {
        RelojArena reloj;
        pm_Recoge_Datos();
        Ir_A(indice == Siguiente ? siguiente() : anterior());
        break;
    }
    case GrabarYSalir:
    case Validar:
        Grabar_Y_Salir(indice == Validar);
        break;
    default:
        break;
    }
}

void PaginaXK::Ofrecer_Correccion(const Validacion::Fallo &fallo)
{
    Avisos::Aviso(m_var, fallo.titulo, fallo.mensaje, this);
    if (!Avisos::Pregunta(m_var, 6005, 5200, this))
        return;
    QWidget *pagina = this;
    if (fallo.pagina != objectName()) {
        pagina = Ir_A(MDISoXK::Pantalla_De(fallo.pagina));
        // The page opened fills its fields before the focus goes to the one to put right.
        QApplication::processEvents();
    }
    if (!pagina || fallo.control.isEmpty())
        return;
    if (auto *control = pagina->findChild<QWidget *>(fallo.control))
        control->setFocus();
}

void PaginaXK::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!isEnabled()) {
        if (m_mostrandose)
            return;
        m_mostrandose = true;
        QTimer::singleShot(0, this, [this] {
            setEnabled(true);
            if (m_primerCampo)
                m_primerCampo->setFocus();
        });
    }
}

void PaginaXK::Cerrar()
{
    // The box being typed in is not left for another control as the page closes: none of its
    // checks runs.
    if (QWidget *foco = QApplication::focusWidget(); foco && isAncestorOf(foco))
        foco->clearFocus();
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->close();
}

QWidget *PaginaXK::Ir_A(MDISoXK::Pantalla pantalla)
{
    return m_mdi.Mostrar(pantalla, this);
}

bool PaginaXK::Muestra_Totales_Guardados(SinLeer sinLeer)
{
    // Sums beside a list that could not be read would tell what is not so.
    if (!Listas_Leidas()) {
        Borra_Totales();
        return false;
    }
    // A project never stored (or deleted by another copy) has nothing stored to read: the totals
    // its working record holds are the ones it has.
    bool leidos = true;
    m_var.Relee_Totales(&leidos);
    if (leidos)
        Muestra_Totales();
    else if (sinLeer == SinLeer::Vacias)
        Borra_Totales();
    return leidos;
}

bool PaginaXK::Listas_Leidas() const
{
    return std::all_of(m_listas.cbegin(), m_listas.cend(), [](const Lista &l) { return l.grid->leida(); });
}

void PaginaXK::Borra_Totales()
{
    for (QLineEdit *caja : std::as_const(m_cajasTotales))
        caja->clear();
}

bool PaginaXK::Grabar_Y_Salir(bool validado)
{
    std::optional<Validacion::Fallo> fallo;
    T_clsXK juzgado;
    bool grabado = false;
    {
        RelojArena reloj;
        pm_Recoge_Datos();
        m_var.gtProyecto.QXPRVALIDADO = validado;
        const auto valida = [&](const T_clsXK &p) {
            juzgado = p;
            fallo = fmb_Valida_Proyecto(p);
            return !fallo;
        };
        grabado = validado ? m_var.Graba_Proyecto(this, valida) : m_var.Graba_Proyecto(this);
    }
    if (grabado) {
        Ir_A(MDISoXK::Pantalla::Proyectos);
        return true;
    }
    m_var.gtProyecto.QXPRVALIDADO = false;
    // The page shows the totals the validation judged, or those stored now.
    if (fallo) {
        ClsXK::Pon_Totales(juzgado, m_var.gtProyecto);
        Muestra_Totales();
        Ofrecer_Correccion(*fallo);
    } else {
        Muestra_Totales_Guardados(SinLeer::Como_Estaban);
    }
    return false;
}

} // namespace xk04
