// The controls of the general-data screen, page by page, created in their tab order.
#include "apps/umbrella/FrmDatos.h"
#include "platform/ui/Campos.h"
#include "platform/ui/ComprobacionSalida.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/Ventanas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>

using Ventanas::Twips_A_Pixeles;

namespace {

// The parent owns the frame and deletes it. The rectangle is in pixels, relative to the parent.
QGroupBox *Marco(const QString &nombre, QWidget *padre, QRect sitio)
{
    auto *g = new QGroupBox(padre);
    g->setObjectName(nombre);
    g->setGeometry(sitio);
    return g;
}

// An editor frame lies over its list and buttons, hidden until an editor opens.
QGroupBox *Marco_Editor(const QString &nombre, QWidget *padre, QRect sitio)
{
    QGroupBox *g = Marco(nombre, padre, sitio);
    // A child widget is transparent by default, so without its own background the list below would
    // show through the editor.
    g->setAutoFillBackground(true);
    // Hidden explicitly, so that showing the page does not show the frame with it; Abrir_Editor
    // makes it visible.
    g->setVisible(false);
    return g;
}

} // namespace

// Makes a numbered label and files it in m_etiqueta, through which the rest of the form sets its
// text. A number must be used once only, as a second label with it would replace the first in the
// map.
QLabel *FrmDatos::Etiqueta(int n, QWidget *padre, int x, int y, int ancho, int alto)
{
    auto *l = new QLabel(padre);
    l->setObjectName(QStringLiteral("Etiqueta(%1)").arg(n));
    l->setGeometry(Ventanas::Twips(x, y, ancho, alto));
    // Heights above 300 twips wrap their text: 330 and 600 do, 300 does not.
    l->setWordWrap(alto > 300);
    m_etiqueta.insert(n, l);
    return l;
}

// For labels outside the numbered series. They are not entered in m_etiqueta, so the caller keeps
// the pointer if it has to change the text later. The name is copied, so a temporary string will
// do.
QLabel *FrmDatos::Rotulo(const char *nombre, QWidget *padre, int x, int y, int ancho, int alto)
{
    auto *l = new QLabel(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setGeometry(Ventanas::Twips(x, y, ancho, alto));
    return l;
}

// Makes a single-line box of standard height and files it in m_dato under its number. Enter acts
// as Tab, and the order of the calls is the tab order, so moving a call changes the user's path
// through the page.
QLineEdit *FrmDatos::Caja(int n, QWidget *padre, int x, int y, int ancho, int longitud)
{
    auto *e = new QLineEdit(padre);
    e->setObjectName(QStringLiteral("Dato(%1)").arg(n));
    e->setGeometry(Ventanas::Twips(x, y, ancho, 315));
    e->setMaxLength(longitud);
    m_dato.insert(n, e);
    Campos::Resaltar(e, true);
    Campos::Enter_Como_Tab(e);
    // The number is captured by value because the check runs long after this call has returned.
    // Leaving the box asks Dato_Salida about that number.
    ComprobacionSalida::Instalar(e, [this, n] { return Dato_Salida(n); });
    return e;
}

// The button is neither stored nor connected here: the caller keeps it in one of the button
// arrays, and Construir connects the clicks at the end.
QPushButton *FrmDatos::Boton_De(const QString &nombre, QWidget *padre, int x, int y, int ancho, int alto)
{
    auto *b = new QPushButton(padre);
    b->setObjectName(nombre);
    b->setGeometry(Ventanas::Twips(x, y, ancho, alto));
    return b;
}

// Builds the heading, then the six pages, then the bottom buttons, and connects the clicks last,
// once the button arrays are full.
void FrmDatos::Construir()
{
    // At 15 twips to the pixel this is 656 by 500 pixels.
    setFixedSize(Twips_A_Pixeles(9840), Twips_A_Pixeles(7500));
    m_identifica = Rotulo("LBLIDENTIFICA", this, 120, 60, 2400);
    m_identifica->setStyleSheet(QStringLiteral("color: #0000ff; font-weight: bold;"));
    auto *nombre = new QLineEdit(this);
    // Carries the name of a numbered box but is not made by Caja: it only displays, so it needs no
    // length limit and no check on leaving.
    nombre->setObjectName(QStringLiteral("Dato(0)"));
    nombre->setGeometry(Ventanas::Twips(2640, 60, 7080, 315));
    nombre->setReadOnly(true);
    nombre->setFrame(false);
    // Keeps the heading out of the tab order and out of reach of a mouse click.
    nombre->setFocusPolicy(Qt::NoFocus);
    nombre->setStyleSheet(QStringLiteral("color: #000080; font-weight: bold;"));
    Campos::Colorear(nombre, QColor(212, 208, 200));
    m_dato.insert(0, nombre);

    // The six pages occupy the same rectangle, so they take turns on screen. The index is one less
    // than the page number.
    for (int i = 0; i < 6; ++i)
        m_ventana[i] = Marco(QStringLiteral("Ventana(%1)").arg(i), this, Ventanas::Twips(120, 480, 9615, 6015));
    Construir_Pagina1();
    Construir_Pagina2();
    Construir_Pagina3();
    Construir_Pagina4();
    Construir_Pagina5();
    Construir_Pagina6();

    const QStyle::StandardPixmap iconos[4] = {QStyle::SP_ArrowBack, QStyle::SP_ArrowForward,
                                              QStyle::SP_DialogSaveButton, QStyle::SP_DialogCancelButton};
    // Horizontal position by button number. The -1 entries are never read: buttons 3 to 7 are
    // created inside the pages, with places of their own.
    const int sitios[9] = {120, 4920, 7320, -1, -1, -1, -1, -1, 2520};
    // The order of creation is the tab order, and 0, 8, 1, 2 runs from left to right: 120, 2520,
    // 4920, 7320.
    for (int i : {0, 8, 1, 2}) {
        // 2400 twips wide, so that neighbours 2400 twips apart do not touch.
        m_boton[i] = Boton_De(QStringLiteral("Boton(%1)").arg(i), this, sitios[i], 6600, 2400, 735);
        // Button 8 takes the fourth icon, since the icon array has no entry for its number.
        m_boton[i]->setIcon(style()->standardIcon(iconos[i == 8 ? 3 : i]));
    }
    // Needs the nine pointers in place: 3 comes from page 1, 5 to 7 from page 2, 4 from page 3 and
    // the rest from the loop above.
    for (int i = 0; i < 9; ++i)
        connect(m_boton[i], &QPushButton::clicked, this, [this, i] { Pulsar_Boton(i); });
    // The three list editors have five buttons each with the same meaning by index, so one loop
    // serves them.
    for (int i = 0; i < 5; ++i) {
        connect(m_botRepr[i], &QPushButton::clicked, this, [this, i] { Pulsar_BotRepr(i); });
        connect(m_botCNAE[i], &QPushButton::clicked, this, [this, i] { Pulsar_BotCNAE(i); });
        connect(m_botMini[i], &QPushButton::clicked, this, [this, i] { Pulsar_BotMini(i); });
    }
}

void FrmDatos::Construir_Pagina1()
{
    QWidget *p = m_ventana[0];
    Etiqueta(1, p, 120, 360, 2400);
    Caja(1, p, 2640, 330, 6000, 50);
    Etiqueta(3, p, 120, 720, 2400);
    // Box 3 is created before box 2 because it stands above it. Numbers identify a box to the rest
    // of the form, while position and tab order come from the sequence of calls.
    Caja(3, p, 2640, 690, 900, 5);
    Etiqueta(2, p, 120, 1080, 2400);
    Caja(2, p, 2640, 1050, 900, 5);
    // Created straight after box 2, so Tab goes from that box to the button beside it.
    m_boton[3] = Boton_De(QStringLiteral("Boton(3)"), p, 3600, 1050, 375, 315);
    m_boton[3]->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    m_municipio = Rotulo("LblMUNICIPIO", p, 4080, 1080, 4500);
    Etiqueta(4, p, 120, 1440, 2400);
    m_provincia = Rotulo("LblPROVINCIA", p, 2640, 1440, 4500);
    Etiqueta(7, p, 120, 1800, 2400);
    Caja(6, p, 2640, 1770, 6000, 50);
    Etiqueta(8, p, 120, 2160, 2400);
    Caja(7, p, 2640, 2130, 6000, 50);
    Etiqueta(9, p, 120, 2520, 2400);
    Caja(8, p, 2640, 2490, 2200, 15);
    Etiqueta(10, p, 120, 2880, 2400);
    Caja(9, p, 2640, 2850, 2200, 15);

    Etiqueta(5, p, 120, 3300, 6000);
    m_gridRele = new GridEX(p);
    m_gridRele->setObjectName(QStringLiteral("GridRele"));
    m_gridRele->setGeometry(Ventanas::Twips(120, 3600, 7800, 2250));
    // Three buttons in a column beside the list, at heights 3600, 4200 and 4800. Buttons 3 and 4
    // belong to the editor frame further down.
    for (int i = 0; i < 3; ++i)
        m_botRepr[i] = Boton_De(QStringLiteral("BotRepr(%1)").arg(i), p, 8040, 3600 + 600 * i, 1455, 495);
    // Over the list and its buttons, below the list's caption.
    m_frameRele = Marco_Editor(QStringLiteral("FrameRELE"), p, Ventanas::Twips(120, 3600, 9375, 2400));
    Etiqueta(32, m_frameRele, 120, 360, 2500);
    // Positions from here on count from the corner of the frame, not of the page.
    Caja(4, m_frameRele, 2640, 330, 6000, 50);
    Etiqueta(6, m_frameRele, 120, 840, 2400);
    // Eight characters for the number and, in box 37 beside it, one for the letter that
    // Valida_Representante compares.
    Caja(5, m_frameRele, 2640, 810, 1500, 8);
    Caja(37, m_frameRele, 4200, 810, 375, 1);
    // As children of the frame, the accept and cancel buttons appear and disappear with it.
    m_botRepr[3] = Boton_De(QStringLiteral("BotRepr(3)"), m_frameRele, 5520, 1680, 1695, 495);
    m_botRepr[4] = Boton_De(QStringLiteral("BotRepr(4)"), m_frameRele, 7440, 1680, 1695, 495);
}

void FrmDatos::Construir_Pagina2()
{
    QWidget *p = m_ventana[1];
    // Made first, so the page's two wide buttons come before its fields in the tab order.
    m_boton[6] = Boton_De(QStringLiteral("Boton(6)"), p, 120, 300, 4200, 405);
    m_boton[7] = Boton_De(QStringLiteral("Boton(7)"), p, 4560, 300, 4200, 405);
    Etiqueta(52, p, 120, 960, 3000);
    Caja(29, p, 3240, 930, 6000, 50);
    Etiqueta(0, p, 120, 1320, 3000);
    // The same split as on page 1: eight characters here and a single one in box 38.
    Caja(30, p, 3240, 1290, 1500, 8);
    Caja(38, p, 4800, 1290, 375, 1);
    Etiqueta(56, p, 120, 1680, 3000);
    Caja(31, p, 3240, 1650, 6000, 50);
    Etiqueta(54, p, 120, 2040, 3000);
    // Box 33 precedes box 32 so that Tab follows the rows downwards.
    Caja(33, p, 3240, 2010, 900, 5);
    Etiqueta(55, p, 120, 2400, 3000);
    Caja(32, p, 3240, 2370, 900, 5);
    m_boton[5] = Boton_De(QStringLiteral("Boton(5)"), p, 4200, 2370, 375, 315);
    m_boton[5]->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    m_municipioNotif = Rotulo("LblMUNICIPIONOTIF", p, 4680, 2400, 4500);
    Etiqueta(53, p, 120, 2760, 3000);
    m_provinciaNotif = Rotulo("LblPROVINCIANOTIF", p, 3240, 2760, 4500);
    Etiqueta(59, p, 120, 3120, 3000);
    Caja(34, p, 3240, 3090, 6000, 50);
    Etiqueta(58, p, 120, 3480, 3000);
    Caja(35, p, 3240, 3450, 2200, 15);
    // Labels and boxes are numbered in separate series: label 36 stands beside box 26, while box
    // 36 has label 57.
    Etiqueta(36, p, 120, 3840, 3000);
    Caja(26, p, 3240, 3810, 2200, 15);
    Etiqueta(57, p, 120, 4200, 3000);
    Caja(36, p, 3240, 4170, 2200, 15);
}

void FrmDatos::Construir_Pagina3()
{
    QWidget *p = m_ventana[2];
    Etiqueta(11, p, 120, 300, 2900);
    Etiqueta(12, p, 3120, 300, 1300);
    Etiqueta(13, p, 4560, 300, 800);
    Etiqueta(14, p, 5520, 300, 2000);
    Caja(10, p, 120, 600, 900, 4);
    Caja(11, p, 3120, 600, 900, 4);
    Caja(12, p, 4560, 600, 600, 2);
    Caja(13, p, 5520, 600, 1800, 10);

    // A frame within the page that holds the list, its buttons and the principal activity's
    // labels. Their positions count from its corner.
    m_subventana = new QGroupBox(p);
    m_subventana->setObjectName(QStringLiteral("Subventana"));
    m_subventana->setGeometry(Ventanas::Twips(120, 1080, 9375, 4815));
    QWidget *s = m_subventana;
    Etiqueta(48, s, 120, 300, 7000);
    m_gridCNAE = new GridEX(s);
    m_gridCNAE->setObjectName(QStringLiteral("GridCNAE"));
    m_gridCNAE->setGeometry(Ventanas::Twips(120, 600, 7800, 2400));
    for (int i = 0; i < 3; ++i)
        m_botCNAE[i] = Boton_De(QStringLiteral("BotCNAE(%1)").arg(i), s, 8040, 600 + 600 * i, 1215, 495);
    Etiqueta(60, s, 120, 3120, 9000);
    // Labels 50 and 49 receive the principal activity from Carga_Actividad_Principal. Both are
    // high enough to wrap their text.
    Etiqueta(50, s, 120, 3480, 9000, 330);
    Etiqueta(49, s, 120, 3840, 9000, 840);

    // Covers nearly the whole inner frame: 9255 of 9375 twips across and down to 4755 of 4815.
    // Boxes 10 to 13 lie outside it and stay visible, which is why Abrir_Editor disables them.
    m_frameCNAE = Marco_Editor(QStringLiteral("FrameCNAE"), s, Ventanas::Twips(60, 240, 9255, 4515));
    QWidget *f = m_frameCNAE;
    Etiqueta(51, f, 120, 240, 6000);
    Etiqueta(15, f, 120, 660, 1200);
    Caja(14, f, 1440, 630, 600, 3);
    m_boton[4] = Boton_De(QStringLiteral("Boton(4)"), f, 2100, 630, 375, 315);
    m_boton[4]->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    Etiqueta(16, f, 2640, 660, 6480, 330);
    Etiqueta(17, f, 120, 1080, 9000, 600);
    // The description needs several lines, so it is built here and not by Caja, and the steps Caja
    // does for a box are repeated below as far as they apply.
    auto *descripcion = new QPlainTextEdit(f);
    descripcion->setObjectName(QStringLiteral("Dato(15)"));
    descripcion->setGeometry(Ventanas::Twips(120, 1740, 9000, 1500));
    connect(descripcion, &QPlainTextEdit::textChanged, descripcion, [descripcion] {
        const QString t = descripcion->toPlainText();
        // A QPlainTextEdit has no length limit of its own, so longer text is cut here. Setting the
        // text raises textChanged again; that inner call finds 255 characters and does nothing,
        // which ends the recursion.
        if (t.size() > 255) {
            descripcion->setPlainText(t.left(255));
            // Replacing the text sends the cursor to the start, so it is put back at the end,
            // where typing goes on.
            descripcion->moveCursor(QTextCursor::End);
        }
    });
    m_dato.insert(15, descripcion);
    // Enter_Como_Tab is not applied, so Enter starts a new line in the description.
    Campos::Resaltar(descripcion, true);
    ComprobacionSalida::Instalar(descripcion, [this] { return Dato_Salida(15); });
    m_principal = new QCheckBox(f);
    m_principal->setObjectName(QStringLiteral("ChkPrin"));
    m_principal->setGeometry(Ventanas::Twips(120, 3360, 6000, 315));
    m_botCNAE[3] = Boton_De(QStringLiteral("BotCNAE(3)"), f, 5520, 3840, 1695, 495);
    m_botCNAE[4] = Boton_De(QStringLiteral("BotCNAE(4)"), f, 7440, 3840, 1695, 495);
}

void FrmDatos::Construir_Pagina4()
{
    QWidget *p = m_ventana[3];
    Etiqueta(18, p, 120, 300, 7200);
    // Shows a result instead of taking input, like the two sums further down, so it is a label and
    // not a box.
    m_suma = Rotulo("Suma", p, 7440, 300, 1200);
    Etiqueta(19, p, 120, 840, 2400);
    Etiqueta(20, p, 2640, 840, 1400);
    Etiqueta(21, p, 4080, 840, 1500);
    Etiqueta(22, p, 120, 1200, 2400);
    // Boxes 16 and 18 stand in the column at 2640, above m_sumaFijos; boxes 17 and 19 stand in the
    // column at 4080, above m_sumaTemporales.
    Caja(16, p, 2640, 1170, 1200, 4);
    Caja(17, p, 4080, 1170, 1200, 4);
    Etiqueta(23, p, 120, 1560, 2400);
    Caja(18, p, 2640, 1530, 1200, 4);
    Caja(19, p, 4080, 1530, 1200, 4);
    Etiqueta(24, p, 120, 1920, 2400);
    m_sumaFijos = Rotulo("SumaFijos", p, 2640, 1920, 1200);
    m_sumaTemporales = Rotulo("SumaTemporales", p, 4080, 1920, 1200);
    Etiqueta(25, p, 120, 2640, 9000);
    Etiqueta(26, p, 120, 3000, 2400);
    const int x[3] = {2640, 4080, 5520};
    // Creates labels 27 to 29 with boxes 20 to 22 below them, one pair per column.
    for (int i = 0; i < 3; ++i) {
        Etiqueta(27 + i, p, x[i], 3000, 1200);
        Caja(20 + i, p, x[i], 3300, 1200, 4);
    }
    // Head counts: digits only, so that no count is negative or a fraction.
    for (int i : {16, 17, 18, 19, 20, 21, 22}) {
        // The cast holds because these seven boxes come from Caja. A box of another kind must not
        // be added to this loop.
        static_cast<QLineEdit *>(m_dato[i])->setAlignment(Qt::AlignRight);
        Campos::Filtrar(m_dato[i], Campos::Filtro::Digitos);
    }
    for (QLabel *l : {m_suma, m_sumaFijos, m_sumaTemporales})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Must come after the loop that creates labels 27 to 29.
    m_etiqueta[27]->setText(QStringLiteral("33%"));
    m_etiqueta[28]->setText(QStringLiteral("34%-64%"));
    m_etiqueta[29]->setText(QStringLiteral("65%-100%"));
}

void FrmDatos::Construir_Pagina5()
{
    QWidget *p = m_ventana[4];
    Etiqueta(30, p, 120, 300, 9000);
    m_gridMini = new GridEX(p);
    m_gridMini->setObjectName(QStringLiteral("GridMINI"));
    m_gridMini->setGeometry(Ventanas::Twips(120, 600, 7800, 3000));
    for (int i = 0; i < 3; ++i)
        m_botMini[i] = Boton_De(QStringLiteral("BotMini(%1)").arg(i), p, 8040, 600 + 600 * i, 1455, 495);
    // Starts at 3720, just where the editor frame ends (600 + 3120), so this text can still be
    // read while an aid is being edited.
    Etiqueta(40, p, 120, 3720, 9300, 2160);
    // Over the list and its buttons, between the list's caption and the legal notice.
    m_frameMini = Marco_Editor(QStringLiteral("FrameMini"), p, Ventanas::Twips(120, 600, 9375, 3120));
    QWidget *f = m_frameMini;
    Etiqueta(44, f, 120, 360, 2400);
    Caja(27, f, 2640, 330, 6500, 75);
    Etiqueta(45, f, 120, 840, 2400);
    Caja(28, f, 2640, 810, 700, 4);
    // Not kept in a member, as its text does not change after this; the frame owns it. It names
    // the three years that Valida_Ayuda accepts, so both must change together.
    auto *pista = Rotulo("Label4", f, 3480, 840, 2000);
    pista->setText(QStringLiteral("(2001/2002/2003)"));
    Etiqueta(46, f, 120, 1320, 2400);
    Caja(39, f, 2640, 1290, 6500, 50);
    Etiqueta(47, f, 120, 1800, 2400);
    // Twelve characters hold an amount up to 1.234.567,89 with its separators.
    Caja(40, f, 2640, 1770, 1800, 12);
    static_cast<QLineEdit *>(m_dato[40])->setAlignment(Qt::AlignRight);
    m_botMini[3] = Boton_De(QStringLiteral("BotMini(3)"), f, 5520, 2520, 1695, 495);
    m_botMini[4] = Boton_De(QStringLiteral("BotMini(4)"), f, 7440, 2520, 1695, 495);
}

void FrmDatos::Construir_Pagina6()
{
    QWidget *p = m_ventana[5];
    m_docum = new QTabWidget(p);
    m_docum->setObjectName(QStringLiteral("Docum"));
    m_docum->setGeometry(Ventanas::Twips(120, 300, 9375, 4455));
    // Created without a parent: addTab hands both pages over to the tab widget, which then deletes
    // them.
    auto *general = new QWidget;
    auto *especifica = new QWidget;
    m_docum->addTab(general, QString());
    m_docum->addTab(especifica, QString());
    // Makes the year list of one document and keeps it in m_ano under the given index.
    auto ano = [this](int i, QWidget *padre, int x, int y) {
        auto *c = new QComboBox(padre);
        c->setObjectName(QStringLiteral("Año(%1)").arg(i));
        c->setGeometry(Ventanas::Twips(x, y, 1000, 315));
        c->addItems({QStringLiteral("2001"), QStringLiteral("2002"), QStringLiteral("2003"), QStringLiteral("2004")});
        // A combo box selects its first entry as soon as it is filled. Index -1 undoes that, so an
        // unanswered year stays empty instead of reading 2001.
        c->setCurrentIndex(-1);
        Campos::Resaltar(c);
        m_ano[i] = c;
    };
    // Names count from 1 and m_item from 0, so label 5 is entry 4. Numbers 3 and 4 are not created
    // here, so code that walks through m_item must allow for those two entries.
    auto item = [this](int i, QWidget *padre, int y) {
        m_item[i - 1] = Rotulo(QStringLiteral("Label%1").arg(i).toLatin1().constData(), padre, 120, y, 400);
    };
    // General documents.
    item(1, general, 240);
    m_item[0]->setText(QStringLiteral("1.-"));
    Etiqueta(31, general, 600, 240, 8600, 600);
    Etiqueta(33, general, 600, 900, 600);
    ano(0, general, 1200, 870);
    Etiqueta(34, general, 2400, 900, 1000);
    Caja(23, general, 3480, 870, 5600, 50);
    item(2, general, 1560);
    m_item[1]->setText(QStringLiteral("2.-"));
    Etiqueta(35, general, 600, 1560, 8600, 600);
    Etiqueta(37, general, 600, 2220, 600);
    ano(1, general, 1200, 2190);
    Etiqueta(38, general, 2400, 2220, 1000);
    Caja(24, general, 3480, 2190, 5600, 50);
    // Specific documents.
    Etiqueta(61, especifica, 120, 120, 9000, 600);
    item(5, especifica, 780);
    // The visible numbering starts again on the second tab, so the label with number 5 reads 1.
    m_item[4]->setText(QStringLiteral("1.-"));
    // Each item's text has room for three lines; its year and programme go below it.
    Etiqueta(62, especifica, 600, 780, 8600, 630);
    Etiqueta(64, especifica, 600, 1440, 600);
    ano(2, especifica, 1200, 1410);
    Etiqueta(63, especifica, 2400, 1440, 1000);
    Caja(41, especifica, 3480, 1410, 5600, 50);
    item(6, especifica, 1860);
    m_item[5]->setText(QStringLiteral("2.-"));
    Etiqueta(66, especifica, 600, 1860, 8600, 630);
    Etiqueta(68, especifica, 600, 2520, 600);
    ano(3, especifica, 1200, 2490);
    Etiqueta(67, especifica, 2400, 2520, 1000);
    Caja(42, especifica, 3480, 2490, 5600, 50);
    // The third specific document has a text box but no year, so m_ano ends at index 3.
    item(7, especifica, 2940);
    m_item[6]->setText(QStringLiteral("3.-"));
    Etiqueta(69, especifica, 600, 2940, 8600, 630);
    Etiqueta(70, especifica, 2400, 3600, 1000);
    Caja(43, especifica, 3480, 3570, 5600, 50);
    // A child of the page and not of a tab, placed below the tab widget, which ends at 4755. It
    // therefore stays in view whichever tab is open.
    Etiqueta(43, p, 120, 4800, 9375, 1100);
}
