/*
 * Edits the second page of the action in m_estado.gtAccion: who it is for, its syllabus and the
 * environment module on two tabs. Accion_A_Pantalla copies the record into the boxes and
 * Pantalla_A_Accion copies them back, with the module's boxes addressed by number in m_dato. The
 * action type, fixed in m_tipo on opening, decides in Inicializa_Pantalla what is shown, hidden or
 * disabled, and OptAcep_Click acts on the choice between CD and classroom. Previous and Next both
 * store the boxes in the record, but only Next validates them first.
 */
#include "apps/training/screens/FrmPN5.h"
#include "apps/training/screens/DibujoModulo.h"
#include "apps/shared/Multilinea.h"
#include "apps/training/screens/ReglasAccion.h"
#include "apps/training/shell/MDISoKaw.h"
#include "platform/ui/BarraQK2.h"
#include "platform/ui/Campos.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kw04 {

namespace {


// A box of one line: light yellow while it has the focus (its text selected on entry when
// `seleccionar`), Enter as Tab.
QLineEdit *Linea(const QString &nombre, int maximo, QWidget *padre, bool seleccionar = false)
{
    auto *e = new QLineEdit(padre);
    e->setObjectName(nombre);
    Campos::Filtrar(e, Campos::Filtro::Cualquiera, maximo, true);
    Campos::Resaltar(e, seleccionar);
    Campos::Enter_Como_Tab(e);
    return e;
}

// m_dato mixes one-line and multi-line boxes, and this reads either. Whatever is not a QLineEdit
// is cast unchecked to QPlainTextEdit, so a box of another class, or the null m_dato[0], must not
// be passed.
QString Texto_De(QWidget *caja)
{
    if (auto *e = qobject_cast<QLineEdit *>(caja))
        return e->text();
    return Multilinea::Texto(static_cast<QPlainTextEdit *>(caja));
}

void Poner(QWidget *caja, const QString &texto)
{
    if (auto *e = qobject_cast<QLineEdit *>(caja))
        e->setText(texto);
    else
        Multilinea::Poner(static_cast<QPlainTextEdit *>(caja), texto);
}

} // namespace

FrmPN5::FrmPN5(ModVarCon &estado, MDISoKaw &principal) : PantallaKW(estado, principal, QStringLiteral("FrmPN5"))
{
    // Taken before the boxes are filled: loading ticks an option, and its handler OptAcep_Click
    // already asks the rules about m_tipo.
    m_tipo = m_estado.gtAccion.QXACTIPOAC;
    m_colectivo = Multilinea::Crear(this, QStringLiteral("Dato1(0)"), 255);
    m_colectivo->setFixedHeight(56);
    m_temario = Multilinea::Crear(this, QStringLiteral("Dato2(0)"), 0);
    // The syllabus box is left out, so there Enter keeps its own use.
    Campos::Enter_Como_Tab(m_colectivo);

    m_mma = new QTabWidget(this);
    m_mma->setObjectName(QStringLiteral("MMA"));
    auto *pestana0 = new QWidget;
    m_marcoAcepta = new QWidget(pestana0);
    m_marcoAcepta->setObjectName(QStringLiteral("FrameAcepta"));
    auto *opciones = new QVBoxLayout(m_marcoAcepta);
    m_modalidad = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        m_opt[i] = new QRadioButton;
        m_opt[i]->setObjectName(QStringLiteral("OptAcep(%1)").arg(i));
        m_modalidad->addButton(m_opt[i], i);
        auto *etiqueta = new QLabel;
        etiqueta->setObjectName(QStringLiteral("EtiquetaAcep(%1)").arg(i));
        opciones->addWidget(Opciones::Con_Etiqueta(m_opt[i], etiqueta));
        connect(m_opt[i], &QRadioButton::toggled, this, [this, i](bool marcado) {
            // The button that loses the tick emits toggled as well as the one that gains it.
            // Without this test a change to the classroom would also run the handler for the CD,
            // which empties the module's boxes.
            if (marcado)
                OptAcep_Click(i);
        });
    }
    m_modulo = new DibujoModulo(pestana0);
    m_modulo->setObjectName(QStringLiteral("Modulo"));
    auto *caja0 = new QVBoxLayout(pestana0);
    caja0->addWidget(m_modulo);
    caja0->addWidget(m_marcoAcepta);
    caja0->addStretch();
    m_mma->addTab(pestana0, QString());

    auto *pestana1 = new QWidget;
    auto *datos = new QFormLayout(pestana1);
    // Slot 0 stays null because Dato1(0) is m_colectivo, so the loops over m_dato start at 1 and a
    // box's index matches the number in its name.
    m_dato[1] = Multilinea::Crear(pestana1, QStringLiteral("Dato1(1)"), 255);
    m_dato[1]->setFixedHeight(52);
    for (int i : {2, 3, 4})
        m_dato[i] = Linea(QStringLiteral("Dato1(%1)").arg(i), 50, pestana1);
    m_dato[5] = Linea(QStringLiteral("Dato1(5)"), 8, pestana1, true);
    m_dato[6] = Linea(QStringLiteral("Dato1(6)"), 1, pestana1, true);
    m_dato[7] = Multilinea::Crear(pestana1, QStringLiteral("Dato1(7)"), 255);
    m_dato[7]->setFixedHeight(52);
    m_dato[8] = Linea(QStringLiteral("Dato1(8)"), 4, pestana1, true);
    for (int i : {1, 7})
        Campos::Enter_Como_Tab(m_dato[i]);
    Campos::Filtrar(m_dato[5], Campos::Filtro::Digitos);
    Campos::Filtrar(m_dato[8], Campos::Filtro::Digitos);
    // The document's letter: A to Z, Ñ, in either case.
    static_cast<QLineEdit *>(m_dato[6])
        ->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-zÑñ]?")), m_dato[6]));
    auto *persona = new QHBoxLayout;
    for (int i : {2, 3, 4})
        persona->addWidget(m_dato[i]);
    auto *documento = new QHBoxLayout;
    documento->addWidget(m_dato[5]);
    documento->addWidget(m_dato[6]);
    static_cast<QLineEdit *>(m_dato[6])->setFixedWidth(36);
    documento->addStretch();
    datos->addRow(Etiqueta(2), m_dato[1]);
    datos->addRow(Etiqueta(3), persona);
    datos->addRow(Etiqueta(4), documento);
    datos->addRow(Etiqueta(5), m_dato[7]);
    datos->addRow(Etiqueta(6), m_dato[8]);
    static_cast<QLineEdit *>(m_dato[8])->setFixedWidth(80);
    m_mma->addTab(pestana1, QString());

    const Marco m = Disponer_Marco(QMargins(16, 4, 16, 0));
    m.cuerpo->addWidget(Cabecera());
    m.cuerpo->addWidget(Etiqueta(0));
    m.cuerpo->addWidget(m_colectivo);
    m.cuerpo->addWidget(Etiqueta(1));
    m.cuerpo->addWidget(m_temario, 1);
    m.cuerpo->addWidget(m_mma, 2);
    m.pie->addWidget(Boton(0, 9003));
    Boton(1, 9002)->hide();
    m.pie->addWidget(Boton(2, 9004));
    connect(findChild<QPushButton *>(QStringLiteral("Boton(0)")), &QPushButton::clicked, this, &FrmPN5::Anterior);
    connect(findChild<QPushButton *>(QStringLiteral("Boton(2)")), &QPushButton::clicked, this, &FrmPN5::Siguiente);

    Accion_A_Pantalla();
    Inicializa_Pantalla();
}

void FrmPN5::Accion_A_Pantalla()
{
    const T_clsKW &a = m_estado.gtAccion;
    if (a.QXACNRO != 0) {
        Multilinea::Poner(m_colectivo, a.QXACDESCCOL);
        Multilinea::Poner(m_temario, a.QXACTEMARIO);
        // Ticked before the boxes below are filled, since for the CD types OptAcep_Click(0)
        // empties them; in the other order the record's values would be lost.
        m_opt[a.QXACMAACE ? 0 : 1]->setChecked(true);
    } else {
        m_colectivo->clear();
        m_temario->clear();
        m_opt[0]->setChecked(true);
    }
    // In the order of Dato1(1) to Dato1(7), so box i takes textos[i - 1]: box 5 gets QXACMADNI, at
    // position 4. The array in Pantalla_A_Accion has to keep the same order, or values would move
    // to other fields.
    const QString textos[] = {a.QXACMATEM, a.QXACMANOM, a.QXACMAAP1, a.QXACMAAP2,
                              a.QXACMADNI, a.QXACMALET, a.QXACMAEXP};
    for (int i = 1; i <= 7; ++i)
        Poner(m_dato[i], textos[i - 1]);
    Poner(m_dato[8], QString::number(a.QXACMAHOR));
}

void FrmPN5::Inicializa_Pantalla()
{
    m_titulo->setTitulo(Texto(251).toUpper() + QStringLiteral(" - 2 / 3"));
    const int etiquetas[] = {302, 305, 303, 304, 504, 306, 510};
    for (int i = 0; i < 7; ++i)
        findChild<QLabel *>(QStringLiteral("Etiqueta(%1)").arg(i))->setText(Texto(etiquetas[i]));
    m_mma->setTabText(0, Texto(307));
    m_mma->setTabText(1, Texto(308));

    const int t = m_tipo;
    const int minimo = ReglasAccion::Modulo_Con_CD(t) ? ReglasAccion::Minimo_Modulo(t).horas : 0;
    const bool castellano = m_estado.letra() == u"C";
    // For 6 hours this gives " (mínimo 6 horas)" or " (6 ordu gutxienez)", which ends the caption
    // of the classroom option.
    auto enHoras = [castellano](int n) {
        return castellano ? QStringLiteral(" (mínimo %1 horas)").arg(n) : QStringLiteral(" (%1 ordu gutxienez)").arg(n);
    };
    const QString horas = enHoras(minimo);
    // The module's picture: by the CD for types 7 to 9, not counted in the teaching hours; in the
    // classroom for at least 6 or 3 hours, with its objectives.
    const QString idioma = castellano ? QStringLiteral("C") : QStringLiteral("E");
    const QStringList objetivos{Texto(316), Texto(317), Texto(318)};
    // The classroom is the one way offered here, so the frame with the options is hidden. Type 5
    // with the letter C draws MMA6C; type 20, in the next branch, draws MMA3E with any other
    // letter.
    if ((t >= 1 && t <= 6) || t == 17 || t == 18) {
        m_marcoAcepta->hide();
        m_modulo->Dibujar(QStringLiteral("MMA6") + idioma, Texto(314), objetivos);
    } else if (t == 19 || t == 20) {
        m_marcoAcepta->hide();
        m_modulo->Dibujar(QStringLiteral("MMA3") + idioma, Texto(315), objetivos);
    } else if (ReglasAccion::Modulo_Con_CD(t)) {
        m_modulo->Dibujar(QStringLiteral("MMA") + idioma, Texto(311), {Texto(312), Texto(313)});
    } else if (ReglasAccion::Sin_Colectivo(t)) {
        // The boxes are disabled but keep their text, which Pantalla_A_Accion still copies into
        // the record.
        m_colectivo->setEnabled(false);
        Campos::Colorear(m_colectivo, palette().color(QPalette::Window));
        findChild<QLabel *>(QStringLiteral("Etiqueta(0)"))->setEnabled(false);
        m_temario->setEnabled(false);
        findChild<QLabel *>(QStringLiteral("Etiqueta(1)"))->setEnabled(false);
        m_mma->setEnabled(false);
    }
    findChild<QLabel *>(QStringLiteral("EtiquetaAcep(0)"))->setText(Texto(309));
    findChild<QLabel *>(QStringLiteral("EtiquetaAcep(1)"))->setText(Texto(310) + horas);
}

// For types 7 to 9: the CD leaves the module's data empty; the classroom asks for them.
void FrmPN5::OptAcep_Click(int indice)
{
    // Loading ticks an option for every type, so without this test a type that has no such choice
    // would find its second tab disabled whenever option 0 is ticked.
    if (!ReglasAccion::Modulo_Con_CD(m_tipo))
        return;
    if (indice == 0) {
        // What was typed is lost here: going back to the classroom option opens the tab with empty
        // boxes and 0 hours.
        for (int i = 1; i <= 7; ++i)
            Poner(m_dato[i], QString());
        Poner(m_dato[8], QStringLiteral("0"));
        m_mma->setTabEnabled(1, false);
    } else if (isVisible()) {
        // A change made with the page on screen also takes the user to the data; while the
        // constructor loads the record the page is not visible, and the tab is just enabled.
        // Enabling comes first, as a disabled box cannot take the focus.
        m_mma->setTabEnabled(1, true);
        m_mma->setCurrentIndex(1);
        m_dato[1]->setFocus();
    } else {
        m_mma->setTabEnabled(1, true);
    }
}

void FrmPN5::Pantalla_A_Accion()
{
    T_clsKW &a = m_estado.gtAccion;
    a.QXACDESCCOL = Multilinea::Texto(m_colectivo);
    a.QXACTEMARIO = Multilinea::Texto(m_temario);
    QString *campos[] = {&a.QXACMATEM, &a.QXACMANOM, &a.QXACMAAP1, &a.QXACMAAP2,
                         &a.QXACMADNI, &a.QXACMALET, &a.QXACMAEXP};
    for (int i = 1; i <= 7; ++i)
        *campos[i - 1] = Texto_De(m_dato[i]);
    a.QXACMAHOR = ReglasAccion::Entero(Texto_De(m_dato[8]));
    a.QXACMAACE = m_opt[0]->isChecked();
}

bool FrmPN5::Valida_Pantalla()
{
    ReglasAccion::DatosPN5 d;
    d.tipo = m_tipo;
    d.colectivo = Multilinea::Texto(m_colectivo);
    d.temario = Multilinea::Texto(m_temario);
    d.cd = m_opt[0]->isChecked();
    d.tema = Texto_De(m_dato[1]);
    d.nombre = Texto_De(m_dato[2]);
    d.apellido1 = Texto_De(m_dato[3]);
    d.apellido2 = Texto_De(m_dato[4]);
    d.dni = Texto_De(m_dato[5]);
    d.experiencia = Texto_De(m_dato[7]);
    d.horas = Texto_De(m_dato[8]);
    // A mensaje of 0 means accepted. Otherwise foco carries the object name of the box to go to,
    // so the names given in the constructor, such as Dato1(5), must match those the rules return.
    const ReglasAccion::FalloPN5 f = ReglasAccion::Valida_PN5(d);
    if (!f.mensaje)
        return true;
    Aviso(6001, f.mensaje);
    // A box of the module's tab brings the tab forward as it takes the focus.
    if (QWidget *foco = findChild<QWidget *>(f.foco))
        foco->setFocus();
    return false;
}

void FrmPN5::Anterior()
{
    // Stored without validation, so a half-filled page can be left and its boxes are kept in the
    // record.
    Pantalla_A_Accion();
    Pasar_A(QStringLiteral("FrmPN4"));
}

void FrmPN5::Siguiente()
{
    if (!Valida_Pantalla())
        return;
    Pantalla_A_Accion();
    Pasar_A(QStringLiteral("FrmPN6"));
}

} // namespace kw04
