// Completeness of the general data, checked by Terminar in a fixed order over pages 1, 2, 3, 6
// and 4: the first gap is named and remembered with its page and box.
#include "apps/umbrella/FrmDatos.h"
#include "apps/umbrella/ModVaCo.h"
#include "libs/common/Numeros.h"
#include "platform/ui/GridEX.h"

#include <QComboBox>
#include <QLabel>

#include <cmath>

namespace {

// Walks the pages' boxes and lists, stops at the first gap, and hands it to Falta, which tells it
// and leaves the page and box behind for showing. Codes and the letter of box 30 are judged again
// here through Existe_En and Letra_De, so a wrong value is caught whether or not its box was ever
// left. The walk changes nothing on the screen except box 38, emptied when its letter is wrong.
bool Blanco(const QString &t)
{
    return t.trimmed().isEmpty();
}

qint64 Entero(const QString &t)
{
    // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return qint64(std::nearbyint(Numeros::Leer_Numero(t)));
}

} // namespace

bool FrmDatos::Falta(int titulo, int texto, int pagina, int foco)
{
    Avisar(titulo, texto);
    // Callers count pages from 1 and miVentana from 0, so a gap on page 3 is kept as 2. The
    // constant false lets each check tell its gap and end the walk in one return.
    miVentana = pagina - 1;
    miCampoFoco = foco;
    return false;
}

bool FrmDatos::Datos_Completos()
{
    const QString municipio = QStringLiteral("SELECT RNCECMUN FROM Tabla_Municipios WHERE RNCECMUN = ?");
    // Page 1.
    if (Blanco(Texto(1)))
        return Falta(6004, 5013, 1, 1);
    if (Blanco(Texto(2)))
        return Falta(6004, 5015, 1, 2);
    if (!Existe_En(municipio, {Texto(2)}))
        return Falta(6005, 5034, 1, 2);
    if (Blanco(Texto(3)))
        return Falta(6005, 5027, 1, 3);
    if (Blanco(Texto(8)))
        return Falta(6004, 5020, 1, 8);
    if (m_gridRele->filas() == 0)
        return Falta(6004, 5010, 1, 4);
    // Page 2.
    if (Blanco(Texto(29)))
        return Falta(6004, 5017, 2, 29);
    if (Blanco(Texto(30)))
        return Falta(6004, 5011, 2, 30);
    // Stricter than Comprueba_Letra, which lets an empty letter box pass: here the letter must
    // equal the computed one. The focus goes to the number, box 30, not to the letter just
    // emptied.
    if (Texto(38).toUpper() != Letra_De(Texto(30))) {
        Poner(38, QString());
        return Falta(6005, 5037, 2, 30);
    }
    if (Blanco(Texto(31)))
        return Falta(6004, 5012, 2, 31);
    if (Blanco(Texto(32)))
        return Falta(6004, 5014, 2, 32);
    if (!Existe_En(municipio, {Texto(32)}))
        return Falta(6005, 5034, 2, 32);
    if (Blanco(Texto(33)))
        return Falta(6005, 5027, 2, 33);
    if (Blanco(Texto(35)))
        return Falta(6004, 5019, 2, 35);
    // Page 3.
    if (Blanco(Texto(10)))
        return Falta(6004, 5006, 3, 10);
    if (Blanco(Texto(11)))
        return Falta(6004, 5007, 3, 11);
    if (Blanco(Texto(12)))
        return Falta(6004, 5009, 3, 12);
    if (Blanco(Texto(13)))
        return Falta(6004, 5018, 3, 13);
    if (m_gridCNAE->filas() == 0)
        return Falta(6004, 5008, 3, 14);
    // A list with rows still fails when none has a nonzero column 5; the loop stops at the first
    // that has.
    bool principal = false;
    for (int f = 1; f <= m_gridCNAE->filas() && !principal; ++f)
        principal = m_gridCNAE->valor(f, 5).toDouble() != 0;
    if (!principal)
        return Falta(6004, 5067, 3, 14);
    for (int f = 1; f <= m_gridCNAE->filas(); ++f) {
        if (!Existe_En(QStringLiteral("SELECT CNAE93 FROM CNAE93_DG WHERE CNAE93 = ?"), {m_gridCNAE->valor(f, 3)}))
            return Falta(6005, 5034, 3, 14);
    }
    // Page 6: a document's year and programme go together.
    const int programas[4] = {23, 24, 41, 42};
    // This pass finishes over all four documents before the next starts, so a year without
    // programme in box 42 is told before a programme without year in box 23.
    for (int i = 0; i < 4; ++i) {
        if (Texto(programas[i]).isEmpty() && m_ano[i]->currentIndex() >= 0)
            return Falta(6004, 5022, 6, programas[i]);
    }
    const QString fje = ModVaCo::gtEntidad.DG_FJE;
    const bool sinAnoEspecifico1 = fje == u"SD" || fje == u"P" || fje == u"SI";
    for (int i = 0; i < 4; ++i) {
        // Index 2 is box 41: for these three values of DG_FJE its programme may stand without a
        // year, though a year without programme was already refused above.
        if (i == 2 && sinAnoEspecifico1)
            continue;
        if (!Texto(programas[i]).isEmpty() && m_ano[i]->currentIndex() < 0)
            return Falta(6004, 5005, 6, programas[i]);
    }
    // Page 4.
    if (Entero(Texto(20)) + Entero(Texto(21)) + Entero(Texto(22)) > Entero(m_suma->text()))
        return Falta(6005, 5040, 4, 20);
    return true;
}
