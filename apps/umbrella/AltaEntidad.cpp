/*
 * Turns what a user enters for an entity into a stored record. Guarda_Entidad drives the work: it
 * builds the key, settles the discriminator, refuses a pair already in DBQXDAGE, fills a blank
 * record with the entered values and the contacts in DBVNREAP, and writes it. The discriminator
 * search and the contact lookup each open and close their own connection. A failure at one of
 * these steps ends the store early, so the shared gtEntidad is replaced only after a successful
 * write.
 */
#include "apps/umbrella/AltaEntidad.h"
#include "apps/umbrella/ModVaCo.h"
#include "libs/common/Textos.h"

using ModUtil::Carga_Texto;

namespace AltaEntidad {

namespace {

// Ñ stands between N and O, which makes 27 letters; SIGUIENTE relies on that count for its wrap
// after Z.
const QString kAlfabeto = QStringLiteral("ABCDEFGHIJKLMNÑOPQRSTUVWXYZ");

// Position 1 .. 27 of a letter in the alphabet; 0 when it is not one of its letters.
int Posicion(QChar c)
{
    return int(kAlfabeto.indexOf(c.toUpper())) + 1;
}

QString Texto(const QVariant &v)
{
    return v.isValid() ? v.toString() : QString();
}

bool Persona(const Datos &d)
{
    return d.formaJuridica.trimmed().isEmpty();
}

void Avisar_Duplicada()
{
    using namespace ModVaCo;
    gcMensaje->Mostrar(Carga_Texto(6008), Carga_Texto(5055), clsMensaje::Informacion,
                       clsMensaje::BotonAceptar, gtAjustes.letraIdioma);
}

// Whether a row with the key and discriminator (and legal form, when given) exists; Error when
// the database cannot be read, told once.
Cod_Retorno Existe(const QString &clave, const QString &discri, const QString *forma)
{
    QString sql = QStringLiteral("SELECT DG_NIF FROM DBQXDAGE WHERE DG_NIF = ? AND DG_DISCRIMI = ?");
    QVariantList p{clave, discri};
    // The form's placeholder comes last in the text, so its value must be appended last too.
    // Without a form, a row under the key and discriminator counts whatever its form, which is
    // what Guarda_Entidad asks for.
    if (forma) {
        sql += QStringLiteral(" AND DG_FJURIDICA = ?");
        p << *forma;
    }
    return ModVaCo::gcAdo->Busca(ModVaCo::Base_General(), sql, p);
}

} // namespace

QString Numero_Persona(const QString &numero)
{
    const QString n = numero.trimmed();
    if (n.size() >= 8)
        return n;
    // The zeros go between the letter and the digits: X123 becomes X0000123, while 1234567 becomes
    // 01234567 below.
    if (!n.isEmpty() && n[0].isLetter())
        return n.left(1) + n.mid(1).rightJustified(7, u'0');
    return n.rightJustified(8, u'0');
}

QString Clave_NIF(const Datos &d)
{
    return Persona(d) ? QStringLiteral("0") + Numero_Persona(d.numero) : QStringLiteral(" ") + d.numero;
}

int Valida_NIF(const Datos &d, bool &extranjero, const QString &letra, const ModDNI::Aviso &aviso)
{
    // Measured on the untrimmed number, because Clave_NIF puts exactly one character before it as
    // it stands: 1 + 8 gives the nine of a full key.
    if (!Persona(d) && d.numero.size() != 8) {
        if (aviso)
            aviso(ModDNI::kMensajesQX.titulo, ModDNI::kMensajesQX.cifErroneo);
        return 9;
    }
    return ModDNI::Valida_NIF(extranjero, d.formaJuridica, Clave_NIF(d), letra, ModDNI::kMensajesQX, aviso);
}

QString SIGUIENTE(const QString &letra)
{
    const int p = letra.isEmpty() ? 1 : (letra.size() == 1 ? Posicion(letra[0]) : 0);
    if (p == 0 || p == 27)
        return QStringLiteral("ZA");
    // The position counts from 1 and the index from 0, so the letter at index p is already the
    // next one: N has position 14, and index 14 is Ñ. The test above keeps p within 1 to 26.
    return QStringLiteral("Z") + kAlfabeto[p];
}

QString Siguiente_Discriminador(const QStringList &existentes)
{
    bool hay = false;
    // Starts below 0 so that a last character outside the alphabet, position 0, can still be
    // taken; alone, it leads to ZA.
    int alta = -1;
    QString letra;
    for (const QString &d : existentes) {
        if (d.isEmpty() || d[0].toUpper() != u'Z')
            continue;
        hay = true;
        // ZZ shows that the key is in use but has no say in the highest letter. With ZZ alone,
        // letra stays empty and the result is ZB; with ZZ, ZB and ZD it is ZE.
        if (d.compare(QStringLiteral("ZZ"), Qt::CaseInsensitive) == 0)
            continue;
        const QChar ultima = d.back();
        const int p = Posicion(ultima);
        if (p > alta) {
            alta = p;
            letra = QString(ultima);
        }
    }
    return hay ? SIGUIENTE(letra) : QStringLiteral("ZZ");
}

QString Calcula_DISCRIMI(const QString &claveNif)
{
    using namespace ModVaCo;
    db::Connection c;
    if (!gcAdo->ConectaADO(c, Base_General()))
        return {};
    db::Recordset rs;
    QString resultado;
    if (gcAdo->RsADO(rs, c, QStringLiteral("SELECT DG_DISCRIMI FROM DBQXDAGE WHERE DG_NIF = ?"
                                           " AND substr(DG_DISCRIMI, 1, 1) IN ('Z', 'z')"),
                     {claveNif})) {
        QStringList existentes;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            existentes << Texto(rs.field(QStringLiteral("DG_DISCRIMI")));
        // A key without rows gives ZZ here, so an empty result is left to mean a failed read.
        resultado = Siguiente_Discriminador(existentes);
    }
    gcAdo->DesConectaADO(c);
    return resultado;
}

QString Calcula_FJE(const QString &formaJuridica, int clasificacion)
{
    static const QStringList kG{QStringLiteral("GA"), QStringLiteral("GF")};
    static const QStringList kQ{QStringLiteral("QC"), QStringLiteral("QR"), QStringLiteral("QU"),
                                QStringLiteral("QB"), QStringLiteral("QO")};
    static const QStringList kS{QStringLiteral("SD"), QStringLiteral("SI")};
    const QString f = formaJuridica.trimmed();
    const QStringList *codigos = f == u"G" ? &kG : f == u"Q" ? &kQ : f == u"S" ? &kS : nullptr;
    if (!codigos)
        return f;
    // An index outside the list, such as -1 for no classification, gives an empty string; Q with 2
    // gives QU.
    return codigos->value(clasificacion);
}

QString Discriminador_A_Grabar(const Datos &d)
{
    if (!d.nueva)
        return d.discriminador;
    if (Persona(d))
        return QStringLiteral("00");
    return Calcula_DISCRIMI(Clave_NIF(d));
}

Cod_Retorno Entidad_Duplicada(const Datos &d)
{
    return Existe(Clave_NIF(d), d.discriminador, &d.formaJuridica);
}

bool Recupera_REA(const QString &claveNif, const QString &discriminador, T_clsDG &e)
{
    using namespace ModVaCo;
    db::Connection c;
    if (!gcAdo->ConectaADO(c, Base_General()))
        return false;
    db::Recordset rs;
    const bool leido = gcAdo->RsADO(rs, c, QStringLiteral("SELECT * FROM DBVNREAP WHERE ReaNifDni = ? AND ReaDiscri = ?"),
                                    {claveNif, discriminador});
    if (leido && !rs.eof()) {
        e.DG_DOMSOCIAL = Texto(rs.field(QStringLiteral("DIRECCION")));
        e.DG_MUNSOCIAL = Texto(rs.field(QStringLiteral("COD-INE")));
        e.DG_CPOSSOCIAL = Texto(rs.field(QStringLiteral("CP")));
        e.DG_EMAIL = Texto(rs.field(QStringLiteral("EMAIL")));
        e.DG_TFNO = Texto(rs.field(QStringLiteral("TELEFONO")));
        e.DG_FAX = Texto(rs.field(QStringLiteral("FAX")));
        e.DG_RESPONSA = Texto(rs.field(QStringLiteral("GERENTE")));
    }
    gcAdo->DesConectaADO(c);
    // Finding no row is also a success: the record keeps the fields it came with, and only a
    // failed read returns false.
    return leido;
}

bool Guarda_Entidad(const Datos &d)
{
    using namespace ModVaCo;
    const QString clave = Clave_NIF(d);
    const QString marca = d.nueva ? QStringLiteral("A") : QString();
    // Computed once and used for the duplicate check, the contacts and the store alike, so all
    // three refer to the same row.
    const QString discri = Discriminador_A_Grabar(d);
    if (discri.isEmpty())
        return false; // the database could not be read; clsAdo has said why
    switch (Existe(clave, discri, nullptr)) {
    case Cod_Retorno::Existe:
        Avisar_Duplicada();
        return false;
    case Cod_Retorno::Error:
        return false;
    case Cod_Retorno::NoExiste:
        break;
    }
    T_clsDG e;
    gcDG->Limpia_Datos_Entidad(e);
    const QString forma = d.formaJuridica.trimmed();
    e.DG_FJURIDICA = forma;
    e.DG_NIF = clave;
    e.DG_DISCRIMI = discri;
    e.DG_RAZSOCIAL = d.nombre;
    if (forma == u"S" || forma == u"Q" || forma == u"P")
        e.DG_DEPARTAMENTO = d.departamento;
    // An entity is never stored without what the register holds of it.
    if (!Recupera_REA(clave, discri, e))
        return false;
    e.DG_ESTADO = marca;
    e.DG_FJE = Calcula_FJE(forma, d.clasificacion);
    if (!gcDG->Grabar_Datos_Entidad(clave, discri, Base_General(), e, {}, {}))
        return false;
    gtEntidad = e;
    gcRegistro.Abierto();
    return true;
}

} // namespace AltaEntidad
