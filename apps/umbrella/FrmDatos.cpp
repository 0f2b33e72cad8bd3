#include "apps/umbrella/FrmDatos.h"
#include "apps/shared/AccionUsuario.h"
#include "apps/umbrella/MDIQX04.h"
#include "apps/umbrella/ModVaCo.h"
#include "apps/umbrella/PaginaAyudas.h"
#include "apps/umbrella/PaginaBancoActividades.h"
#include "apps/umbrella/PaginaDocumentos.h"
#include "apps/umbrella/PaginaDomicilio.h"
#include "apps/umbrella/PaginaNotificacion.h"
#include "apps/umbrella/PaginaPlantilla.h"
#include "libs/common/Textos.h"
#include "platform/db/LockWait.h"
#include "platform/ui/Campos.h"
#include "platform/ui/ComprobacionSalida.h"
#include "platform/ui/Ventanas.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

using ModUtil::Carga_Texto;

FrmDatos::FrmDatos(QWidget *parent) : QWidget(parent)
{
    const T_clsDG &entidad = ModVaCo::gtEntidad;
    setObjectName(QStringLiteral("FrmDatos"));
    Construir();
    m_domicilio->Carga_Grid_Rele();
    m_ayudas->Carga_Grid_Mini();
    m_banco->Carga_Grid_CNAE();
    m_banco->Carga_Actividad_Principal();
    m_nombre->setText(entidad.DG_RAZSOCIAL);
    m_nombre->setCursorPosition(0); // a name longer than the box shows from its start
    m_identifica->setText(entidad.DG_FJURIDICA.isEmpty() ? entidad.DG_NIF
                                                         : entidad.DG_FJURIDICA + QStringLiteral(" - ") + entidad.DG_NIF);
    Estado_Botones();
    m_ventana = 0;
    Limpia_Pantalla();
    Carga_Datos();
    // The names that belong to the loaded codes, an unknown one told once. The activity editor's
    // code took its name, and told an unknown one, as the list's first row became current.
    for (int i : {2, 32})
        Dato_Salida(i);
    Carga_Textos();
    Muestra_Ventana(0);
}

void FrmDatos::Construir()
{
    setFixedSize(Ventanas::Twips_A_Pixeles(9840), Ventanas::Twips_A_Pixeles(7500));
    m_identifica = new QLabel(this);
    m_identifica->setObjectName(QStringLiteral("LBLIDENTIFICA"));
    m_identifica->setGeometry(Ventanas::Twips(120, 60, 2400, 285));
    m_identifica->setStyleSheet(QStringLiteral("color: #0000ff; font-weight: bold;"));
    m_nombre = new QLineEdit(this);
    m_nombre->setObjectName(QStringLiteral("Dato(0)"));
    m_nombre->setGeometry(Ventanas::Twips(2640, 60, 7080, 315));
    Campos::Bloquear(m_nombre);
    m_nombre->setFrame(false);
    m_nombre->setStyleSheet(QStringLiteral("color: #000080; font-weight: bold;"));
    Campos::Colorear(m_nombre, QColor(212, 208, 200));

    m_domicilio = new PaginaDomicilio(this);
    m_notificacion = new PaginaNotificacion(m_domicilio, this);
    m_banco = new PaginaBancoActividades(this);
    m_plantilla = new PaginaPlantilla(this);
    m_ayudas = new PaginaAyudas(this);
    m_documentos = new PaginaDocumentos(this);
    PaginaDatos *const paginas[6] = {m_domicilio, m_notificacion, m_banco, m_plantilla, m_ayudas, m_documentos};
    std::copy(std::begin(paginas), std::end(paginas), m_paginas);

    // 2400 twips wide, so that neighbours 2400 twips apart do not touch.
    auto boton = [this](int i, int x, QStyle::StandardPixmap icono) {
        auto *b = new QPushButton(this);
        b->setObjectName(QStringLiteral("Boton(%1)").arg(i));
        b->setGeometry(Ventanas::Twips(x, 6600, 2400, 735));
        b->setIcon(style()->standardIcon(icono));
        connect(b, &QPushButton::clicked, this, [this, i] { Pulsar_Boton(i); });
        return b;
    };
    m_anterior = boton(0, 120, QStyle::SP_ArrowBack);
    m_cancelar = boton(8, 2520, QStyle::SP_DialogCancelButton);
    m_siguiente = boton(1, 4920, QStyle::SP_ArrowForward);
    m_terminar = boton(2, 7320, QStyle::SP_DialogSaveButton);
    // Cancelar stores nothing: it asks whatever the box being left holds.
    ComprobacionSalida::Sin_Comprobar(m_cancelar);
    // While an editor of a page is open, the screen stays on that page; while a list could not be
    // read, Terminar waits.
    for (PaginaDatos *p : m_paginas) {
        connect(p, &PaginaDatos::editorAbierto, this, [this](bool abierto) {
            m_editorAbierto = abierto;
            Estado_Botones();
        });
        connect(p, &PaginaDatos::listasCambiadas, this, &FrmDatos::Estado_Botones);
    }
}

bool FrmDatos::Leida() const
{
    return Listas_Leidas() && !db::LockWait::declined();
}

bool FrmDatos::Listas_Leidas() const
{
    return std::all_of(std::begin(m_paginas), std::end(m_paginas),
                       [](const PaginaDatos *p) { return p->Listas_Leidas(); });
}

void FrmDatos::Estado_Botones()
{
    for (QPushButton *b : {m_anterior, m_siguiente, m_cancelar})
        b->setEnabled(!m_editorAbierto);
    m_terminar->setEnabled(!m_editorAbierto && Listas_Leidas());
}

bool FrmDatos::event(QEvent *e)
{
    const bool r = QWidget::event(e);
    // Page 1 is shown with its first box focused when the screen first appears; later
    // activations (a message closing, another window) leave the page and the focus alone.
    if (e->type() == QEvent::Show && !m_mostrada) {
        m_mostrada = true;
        Muestra_Ventana(m_ventana);
    }
    return r;
}

FrmBuMun::Opciones FrmDatos::Busqueda_Municipio()
{
    return PaginaDatos::Busqueda_Municipio();
}

QWidget *FrmDatos::Dato(int indice) const
{
    if (indice == 0)
        return m_nombre;
    for (PaginaDatos *p : m_paginas) {
        if (QWidget *w = p->Dato(indice))
            return w;
    }
    return nullptr;
}

bool FrmDatos::Dato_Salida(int indice)
{
    for (PaginaDatos *p : m_paginas) {
        if (p->Dato(indice))
            return p->Dato_Salida(indice);
    }
    return true;
}

void FrmDatos::Muestra_Ventana(int pagina)
{
    if (pagina < 0 || pagina > 5)
        return;
    for (int i = 0; i < 6; ++i)
        m_paginas[i]->setVisible(i == pagina);
    m_anterior->setVisible(pagina != 0);
    m_siguiente->setVisible(pagina != 5);
    m_paginas[pagina]->Al_Mostrar();
    m_paginas[pagina]->Primer_Control()->setFocus();
}

void FrmDatos::Limpia_Pantalla()
{
    for (PaginaDatos *p : m_paginas)
        p->Limpiar();
    m_datosCompletos = false;
}

void FrmDatos::Carga_Datos()
{
    for (PaginaDatos *p : m_paginas)
        p->Cargar(ModVaCo::gtEntidad);
    m_datosCompletos = ModVaCo::gtEntidad.DG_DATOSCOR;
}

bool FrmDatos::Grabar_Datos()
{
    using namespace ModVaCo;
    T_clsDG e = gtEntidad;
    for (const PaginaDatos *p : m_paginas)
        p->Guardar(e);
    e.DG_DATOSCOR = m_datosCompletos;
    // Only while the entity is stored, the very row opened: one another copy of the program deleted
    // is not brought back, nor is another stored since under its key overwritten.
    switch (gcRegistro.Escribir(this, [&] {
        return gcDG->Grabar_Datos_Entidad(e.DG_NIF, e.DG_DISCRIMI, Base_General(), e, {}, e.DG_DEPARTAMENTO);
    })) {
    case AccionUsuario::Resultado::Hecho:
        gtEntidad = e;
        return true;
    case AccionUsuario::Resultado::Sin_Padre:
        // Nothing of it can be stored any more: the user goes back to the list.
        Cerrar();
        return false;
    case AccionUsuario::Resultado::Fallo:
        break;
    }
    return false;
}

void FrmDatos::Carga_Textos()
{
    for (int i = 0; i < 6; ++i) {
        m_paginas[i]->setTitle(Carga_Texto(452 + i));
        m_paginas[i]->Carga_Textos();
    }
    m_anterior->setText(Carga_Texto(9006));
    m_siguiente->setText(Carga_Texto(9007));
    m_terminar->setText(Carga_Texto(9010));
    m_cancelar->setText(Carga_Texto(9002));
}

std::optional<bool> FrmDatos::Datos_Completos()
{
    for (int pagina : {0, 1, 2, 5, 3}) {
        const std::optional<PaginaDatos::Hueco> hueco = m_paginas[pagina]->Primer_Hueco();
        if (!hueco)
            continue;
        if (!hueco->comprobado())
            return std::nullopt;
        m_paginas[pagina]->Avisar(hueco->titulo, hueco->texto);
        m_ventana = pagina;
        m_campoFoco = hueco->foco;
        return false;
    }
    return true;
}

void FrmDatos::Pulsar_Boton(int indice)
{
    switch (indice) {
    case 0:
    case 1:
        m_ventana += indice == 0 ? -1 : 1;
        Muestra_Ventana(m_ventana);
        break;
    case 2:
        Terminar();
        break;
    case 8:
        if (m_domicilio->Preguntar(6003, 5053))
            Cerrar();
        break;
    default:
        // The searches and copies, on the pages that hold their buttons.
        if (auto *boton = findChild<QPushButton *>(QStringLiteral("Boton(%1)").arg(indice)))
            boton->click();
        break;
    }
}

void FrmDatos::Terminar()
{
    using namespace ModVaCo;
    if (!Listas_Leidas())
        return;
    RelojArena reloj;
    // A code that could not be read leaves the check unmade: the failure was told, nothing is
    // stored and the screen stays as it is.
    const std::optional<bool> completos = Datos_Completos();
    if (!completos)
        return;
    if (!*completos) {
        const QString texto = Carga_Texto(5056) + u'\r' + Carga_Texto(5057) + u'\r' + Carga_Texto(5058);
        if (gcMensaje->Mostrar(Carga_Texto(6005), texto, clsMensaje::Pregunta, clsMensaje::SiNo, gtAjustes.letraIdioma)
            != clsMensaje::Si) {
            Muestra_Ventana(m_ventana);
            // The lists of representatives (4) and activities (14) take no focus.
            if (m_campoFoco != 4 && m_campoFoco != 14 && Dato(m_campoFoco))
                Dato(m_campoFoco)->setFocus();
            return;
        }
        m_datosCompletos = false;
    } else {
        m_datosCompletos = true;
    }
    // A store that fails has been reported by the library; the screen stays open with
    // everything typed, so nothing is lost.
    if (!Grabar_Datos())
        return;
    Cerrar();
}

void FrmDatos::Cerrar()
{
    MDIQX04 *mdi = MDIQX04::instancia();
    if (!mdi) {
        close();
        return;
    }
    // An entity told gone is left for the list of those stored.
    if (ModVaCo::gcRegistro.Borrado()) {
        mdi->Quitar_Entidad();
        return;
    }
    mdi->Activar_Acciones();
    mdi->Cerrar_Hija(this);
}

void FrmDatos::Pulsar_BotRepr(int indice)
{
    m_domicilio->Pulsar_BotRepr(indice);
}

void FrmDatos::Pulsar_BotCNAE(int indice)
{
    m_banco->Pulsar_BotCNAE(indice);
}

void FrmDatos::Pulsar_BotMini(int indice)
{
    m_ayudas->Pulsar_BotMini(indice);
}
