/*
 * Lets the user select applications in a grid, builds a submission package from them and then
 * prints them. The grid and the global gcSolicitudes are filled from the same source, and between
 * actions the global holds the full list. Building and printing narrow it to the selected rows
 * before calling ModXML or ModImp, and afterwards put the full list back or read it again. The
 * buttons enforce the order: selecting rows enables build, and a finished build enables print
 * until the selection changes.
 */
#include "apps/umbrella/FrmGenDis.h"
#include "apps/umbrella/FrmTiEnv.h"
#include "apps/umbrella/ListaSolicitudes.h"
#include "apps/umbrella/MDIQX04.h"
#include "apps/umbrella/ModImp.h"
#include "apps/umbrella/ModXML.h"
#include "libs/common/Textos.h"
#include "platform/ui/BarraQK2.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/Ventanas.h"

#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>

using ModUtil::Carga_Texto;
using Ventanas::Twips;
using Ventanas::Twips_A_Pixeles;
using namespace ModVaCo;

namespace {

// Grid columns, in the list's order.
enum Columna { DESCAYUDA = 1, AYUDA, TITULO, DESCRIPCION, CODIGO };

} // namespace

FrmGenDis::FrmGenDis(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmGenDis"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(Twips_A_Pixeles(11700), Twips_A_Pixeles(8160));

    m_titulo = new BarraQK2(this);
    m_titulo->setObjectName(QStringLiteral("BarraQK21"));
    m_titulo->setGeometry(Twips(120, 120, 11460, 360));

    auto *entidades = new QGroupBox(this);
    entidades->setObjectName(QStringLiteral("Entidades"));
    entidades->setGeometry(Twips(120, 540, 11460, 5760));
    m_grid = new GridEX(entidades);
    m_grid->setObjectName(QStringLiteral("Grid"));
    m_grid->setGeometry(Twips(120, 240, 11220, 5400));
    m_grid->setSeleccionMultiple(true);

    auto *marco = new QGroupBox(this);
    marco->setObjectName(QStringLiteral("Frame1"));
    marco->setGeometry(Twips(120, 6360, 11460, 720));
    m_mensaje = new QLabel(marco);
    m_mensaje->setObjectName(QStringLiteral("Mensaje"));
    m_mensaje->setGeometry(Twips(120, 240, 11220, 360));
    m_mensaje->setAlignment(Qt::AlignCenter);
    m_mensaje->setStyleSheet(QStringLiteral("color: #000080; font-weight: bold;"));

    // Cancel at the left; generate and print at the right, generate wide enough for its caption.
    const QRect sitios[3] = {Twips(120, 7200, 1575, 735), Twips(7560, 7200, 2160, 735),
                             Twips(9840, 7200, 1740, 735)};
    for (int i = 0; i < 3; ++i) {
        m_boton[i] = new QPushButton(this);
        m_boton[i]->setObjectName(QStringLiteral("Boton(%1)").arg(i));
        m_boton[i]->setGeometry(sitios[i]);
        // Without this, Qt would let Enter press one of these buttons, since a push button in a
        // dialog is auto-default.
        m_boton[i]->setAutoDefault(false);
        connect(m_boton[i], &QPushButton::clicked, this, [this, i] { Boton_Click(i); });
    }
    connect(m_grid, &GridEX::seleccionCambiada, this, &FrmGenDis::Seleccion_Cambiada);
    // A reread ends as the first load does, with nothing selected, so no row enters a package
    // without the user picking it.
    m_grid->setReleer([this] {
        RelojArena reloj;
        Carga_Grid();
        m_grid->clearSelection();
    });

    Carga_Textos();
    Carga_Grid();
    // No row is chosen when the dialog opens, and none looks chosen: the rows the user then
    // selects are the ones that go into the package.
    m_grid->clearSelection();
    // Set after the load because the selection signal is already connected: a row selected while
    // loading could have enabled build through Seleccion_Cambiada.
    m_boton[1]->setEnabled(false);
    m_boton[2]->setEnabled(false);
}

void FrmGenDis::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centred on the screen, as the main window is: it stands between the main window's title
    // and its status bar, whose entity shows whole.
    Ventanas::Centrar_En_Pantalla(this);
}

void FrmGenDis::Carga_Textos()
{
    m_titulo->setTitulo(Carga_Texto(7005).toUpper());
    m_boton[0]->setText(Carga_Texto(9018));
    m_boton[1]->setText(Carga_Texto(7005));
    m_boton[2]->setText(Carga_Texto(9022));
    m_mensaje->setText(ModXML::Fijo(
        "Mantenga pulsada la tecla 'SHIFT' o la tecla 'CTRL' para seleccionar más de una opción.",
        "'SHIFT' edo 'CTRL' sakatu aukera bat baino gehiago egiteko."));
}

// Binds the list to the current query and lays the grid out again, whether or not the read
// succeeded; `leida` only decides what goes into gcSolicitudes at the end. Grid columns count from
// 1 and header sections from 0, so CODIGO (5) asks the header about section 4.
void FrmGenDis::Carga_Grid()
{
    m_grid->setBaseDatos(ListaSolicitudes::Base_Principal());
    m_grid->setAdjuntas(ListaSolicitudes::Adjuntas());
    m_grid->setOrigen(ListaSolicitudes::Consulta(), ListaSolicitudes::Parametros());
    const bool leida = m_grid->Reenlazar();
    m_grid->setTitulo(TITULO, Carga_Texto(476));
    m_grid->setTitulo(DESCRIPCION, Carga_Texto(477));
    m_grid->setTitulo(CODIGO, Carga_Texto(478));
    m_grid->setAnchoTwips(DESCRIPCION, 10000);
    // The number's column as designed, or as wide as its title needs.
    m_grid->setAnchoPixeles(CODIGO, std::max(Twips_A_Pixeles(600), m_grid->header()->sectionSizeHint(CODIGO - 1)));
    // Hidden columns still work: Seleccion reads AYUDA from them, and TITULO sorts and groups the
    // rows.
    for (int col : {DESCAYUDA, AYUDA, TITULO})
        m_grid->setColumnaVisible(col, false);
    // This method runs again on each reread, so the old order and group are cleared before TITULO
    // is added once more.
    m_grid->limpiarOrden();
    m_grid->anadirOrden(TITULO);
    m_grid->limpiarGrupos();
    m_grid->anadirGrupo(TITULO);
    // The full list, read once more only when the grid could read it (one error box is enough).
    gcSolicitudes = leida ? ListaSolicitudes::Leer() : QList<Solicitud>{};
}

// Refreshes the global list only. The grid is not bound again, so the user's selection stands and
// Imprimir can still match it after a build.
void FrmGenDis::Carga_Solicitudes()
{
    gcSolicitudes = ListaSolicitudes::Leer(true);
}

// A changed selection withdraws print, because what was built no longer matches what is selected.
// Build is not disabled here when the selection becomes empty; Generar deals with that case.
void FrmGenDis::Seleccion_Cambiada()
{
    if (m_grid->selectionModel()->hasSelection())
        m_boton[1]->setEnabled(true);
    m_boton[2]->setEnabled(false);
}

// Matches rows to applications by AYUDA and CODIGO together, taking the first hit. The flag is set
// on a copy, so `completa` stays as it was and the callers can put it back.
QList<Solicitud> FrmGenDis::Seleccion(const QList<Solicitud> &completa) const
{
    QList<Solicitud> elegidas;
    for (int fila : m_grid->filasSeleccionadas()) {
        const QString ayuda = m_grid->valor(fila, AYUDA).toString();
        const QString codigo = m_grid->valor(fila, CODIGO).toString();
        for (const Solicitud &s : completa) {
            if (s.AYUDA == ayuda && s.CODIGO == codigo) {
                Solicitud elegida = s;
                elegida.Elegida = true;
                elegidas << elegida;
                break;
            }
        }
    }
    return elegidas;
}

void FrmGenDis::Boton_Click(int indice)
{
    switch (indice) {
    case 0:
        reject();
        break;
    case 1:
        Generar();
        break;
    case 2:
        Imprimir();
        break;
    default:
        break;
    }
}

// Asks for the medium first, so cancelling there leaves the list untouched. From then on each way
// out must restore gcSolicitudes or read it again, or later actions would see only the narrowed
// list.
void FrmGenDis::Generar()
{
    const FrmTiEnv::Medio medio = FrmTiEnv::Elegir(this);
    if (medio == FrmTiEnv::Medio::Ninguno)
        return;
    const QList<Solicitud> completa = gcSolicitudes;
    gcSolicitudes = Seleccion(completa);
    // Reached when the selection was cleared after enabling build, or when no selected row is in
    // the full list.
    if (gcSolicitudes.isEmpty()) {
        gcSolicitudes = completa;
        gcMensaje->Mostrar(ModXML::Fijo("Selección incorrecta.", "Hautespena oker dago."),
                           ModXML::Fijo("Debe seleccionar al menos una opción.",
                                        "Aukera bat gutxienez hautatu behar duzu."),
                           clsMensaje::Exclamacion, clsMensaje::BotonAceptar, gtAjustes.letraIdioma);
        m_grid->setFocus();
        return;
    }
    if (!MDIQX04::Sigue_La_Entidad(this, AccionUsuario::Aviso::Leer)) {
        gcSolicitudes = completa;
        return;
    }
    bool hecho;
    {
        RelojArena reloj;
        // Both the hard disk and the sending folder take the second branch; the folder differs
        // only in the message shown afterwards. The enclosing block ends `reloj` before that
        // message appears.
        hecho = medio == FrmTiEnv::Medio::Disquete ? ModXML::Generar_Disquete() : ModXML::Generar_Disco_Duro();
    }
    if (hecho) {
        m_boton[2]->setEnabled(true);
        // Build stays off until the selection changes, so the same selection is not built twice in
        // a row.
        m_boton[1]->setEnabled(false);
        Carga_Solicitudes();
        if (medio == FrmTiEnv::Medio::CarpetaEnvio) {
            gcMensaje->Mostrar(Carga_Texto(6017),
                               Carga_Texto(5090) + u' ' + gsNombreEnvio + u'\r'
                                   + ModXML::Fijo("Ubicación: ", "Kokaleku: ")
                                   + QDir::toNativeSeparators(ModXML::Carpeta_Envio()) + u'\r',
                               clsMensaje::Informacion, clsMensaje::BotonAceptar, gtAjustes.letraIdioma);
        }
    } else {
        gcSolicitudes = completa;
    }
    m_grid->setFocus();
}

void FrmGenDis::Imprimir()
{
    RelojArena reloj;
    const QList<Solicitud> completa = gcSolicitudes;
    gcSolicitudes = Seleccion(completa);
    // Nothing to print is passed over without a message; the full list simply goes back.
    if (gcSolicitudes.isEmpty()) {
        gcSolicitudes = completa;
    } else if (!MDIQX04::Sigue_La_Entidad(this, AccionUsuario::Aviso::Imprimir)) {
        gcSolicitudes = completa;
        return;
    } else {
        m_boton[2]->setEnabled(true);
        m_boton[1]->setEnabled(false);
        // gcSolicitudes holds just the selected applications during this call, and the full list
        // returns right after it.
        ModImp::Imprimir_Solicitudes();
        gcSolicitudes = completa;
        Carga_Solicitudes();
    }
    m_grid->setFocus();
}
