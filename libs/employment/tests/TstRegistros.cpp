/*
 * Checks, family by family, that ClsIL's records and their tables agree: columns, keys, round
 * trips, Null values, dates, refused stores and the validated flag. A data row carries only a
 * family's index; conFamilia turns it into the typed descriptor f, so one generic lambda serves
 * every record type. The descriptor gives the table's fields and key and the calls that store and
 * read. lleno fills a record from a seed, mismaClave copies the key and diferencias names the
 * fields that differ. A failed check inside a lambda leaves the lambda only, not the test
 * function.
 */
#include "TstRegistros.h"
#include "platform/base/Textos.h"
#include "Familias.h"
#include "platform/db/Bootstrap.h"
#include "platform/testsupport/ErrorRecorder.h"

#include <QFile>
#include "platform/testsupport/TestMain.h"

using zj::Modo_Grabar;
using zj::NUEVO;
using zj::Modificar;

using namespace prueba;

namespace {

// A record type cannot travel in a test data column, so each row holds the family's index, and the
// test hands it back to conFamilia.
void filasDeFamilias()
{
    QTest::addColumn<int>("familia");
    for (int i = 0; i < kFamilias; ++i)
        QTest::newRow(qPrintable(nombreFamilia(i))) << i;
}

// TEXT0 is plain text in the table and differs from TEXT only when a Null is read, which gives
// "0". A Tipo without a case here yields an empty string, and columnasDeLaTabla then reports the
// column as a mismatch.
QString tipoDeclarado(zj::Tipo t)
{
    switch (t) {
    case zj::Tipo::TEXT:
    case zj::Tipo::TEXT0: return QStringLiteral("TEXT");
    case zj::Tipo::DATE: return QStringLiteral("DATE");
    case zj::Tipo::LONG: return QStringLiteral("INTEGER");
    case zj::Tipo::DOUBLE: return QStringLiteral("DOUBLE");
    case zj::Tipo::FLAG: return QStringLiteral("BOOLEAN");
    }
    return {};
}

// The store of the validated flag alone, for each family that has one.
bool validar(ClsIL &il, const QString &b, const T_clsIL &r) { return il.Validar_Proyecto(b, r); }
bool validar(ClsIL &il, const QString &b, const T_clsES &r) { return il.Validar_ProyectoES(b, r); }
bool validar(ClsIL &il, const QString &b, const T_cls80 &r) { return il.Validar_Proyecto80(b, r); }
bool validar(ClsIL &il, const QString &b, const T_clsSocioES &r) { return il.Validar_SocioES(b, r); }
bool validar(ClsIL &il, const QString &b, const T_clsContrato80 &r) { return il.Validar_Contrato80(b, r); }
bool validar(ClsIL &il, const QString &b, const T_clsContratoFecha &r) { return il.Validar_ContratoFecha(b, r); }
bool validar(ClsIL &il, const QString &b, const T_clsContratoPosterior &r)
{
    return il.Validar_ContratoPosterior(b, r);
}

// Has no body because it is named only inside decltype, where it recovers the record type R from a
// family descriptor.
template <class R>
R registroDe(const Familia<R> &);

// True when one of the validar overloads above accepts the record. Adding an overload is therefore
// enough to bring a family into the flag tests; forgetting it leaves the family out without any
// failure.
template <class R>
constexpr bool kConIndicador = requires(ClsIL &il, const R &r) { validar(il, QString(), r); };

// A record stored validated takes "not validated" from a record of its key whose every other
// field differs: only the flag changes. Without its row nothing is written, and no row is added.
template <class R>
void compruebaIndicador(const Familia<R> &f, const qxtest::ProgramFolder &carpeta)
{
    // The test must be made at compile time: for a family without the flag there is no validar to
    // call, and the body would not compile.
    if constexpr (kConIndicador<R>) {
        const auto &t = f.tabla();
        ClsIL il;
        R r = lleno(t, 1);
        r.QXZJ_VALIDADO = true;
        QVERIFY(!validar(il, base(carpeta), r));
        QCOMPARE(cuenta(carpeta, t.nombre), 0);
        QVERIFY(f.graba(il, base(carpeta), NUEVO, r));
        // Brings r to what a read answers after the store, so that the comparison below shows only
        // what the flag's store changed.
        f.ajusta(r);
        // Seed 2 makes the other fields differ from the stored ones. If the flag's store wrote the
        // whole record, diferencias would list those fields too, and not QXZJ_VALIDADO alone.
        R otro = lleno(t, 2);
        mismaClave(t, otro, r);
        otro.QXZJ_VALIDADO = false;
        QVERIFY(validar(il, base(carpeta), otro));
        ClsIL lector;
        const R leido = f.recupera(lector, base(carpeta), r);
        QCOMPARE(diferencias(t, leido, r), QStringList{QStringLiteral("QXZJ_VALIDADO")});
        QVERIFY(!leido.QXZJ_VALIDADO);
        QCOMPARE(cuenta(carpeta, t.nombre), 1);
    }
}

} // namespace

void TstRegistros::columnasDeLaTabla_data() { filasDeFamilias(); }

void TstRegistros::columnasDeLaTabla()
{
    QFETCH(int, familia);
    qxtest::ProgramFolder carpeta;
    QVERIFY(carpeta.ok());
    conFamilia(familia, [&](const auto &f) {
        const auto &t = f.tabla();
        const auto info = filas(carpeta, QStringLiteral("PRAGMA table_info(%1)").arg(t.nombre));
        QStringList columnas, esperadas, clave;
        QVector<QPair<int, QString>> pk;
        for (const QVariantList &c : info) {
            // In table_info, item 1 is the column name, 2 its declared type and 5 its place in the
            // primary key, 0 for a column outside it. Of a type with several words only the first
            // is compared.
            columnas << c.at(1).toString() + u':' + c.at(2).toString().section(u' ', 0, 0);
            if (c.at(5).toInt() > 0)
                pk << qMakePair(c.at(5).toInt(), c.at(1).toString());
        }
        // Columns come in table order, which need not be key order. Sorting by place puts (2, B),
        // (1, A) as A, B, the order t.clave must have.
        std::sort(pk.begin(), pk.end());
        for (const auto &p : pk)
            clave << p.second;
        for (const auto &c : t.campos)
            esperadas << c.nombre + u':' + tipoDeclarado(c.tipo);
        QCOMPARE(columnas, esperadas);
        QCOMPARE(clave, t.clave);
    });
}

void TstRegistros::tablasDeCodigosYPlantilla()
{
    qxtest::ProgramFolder carpeta;
    QVERIFY(carpeta.ok());
    for (const char *tabla : {"T01_Titulaciones_Academicas", "Tabla_Categorias_Profesionales",
                              "Tabla_Colectivos_Contratos_IL", "Tabla_Tipo_Contrato"}) {
        QStringList columnas;
        for (const QVariantList &c : filas(carpeta, QStringLiteral("PRAGMA table_info(%1)").arg(tabla)))
            columnas << c.at(1).toString();
        QCOMPARE(columnas, QStringList({"CODIGO", "DESC_CAS", "DESC_EUS"}));
        QVERIFY2(cuenta(carpeta, QString::fromLatin1(tabla)) > 0, tabla);
    }
    // The group "9" is the screens' own fixed row, never a row of the table.
    QVERIFY(filas(carpeta, "SELECT 1 FROM Tabla_Colectivos_Contratos_IL WHERE CODIGO = '9'").isEmpty());
    QVERIFY(cuenta(carpeta, QStringLiteral("Expedientes")) > 0);

    // The submission template holds the copied tables and nothing else.
    const QStringList copiadas = Bootstrap::templateTables(QStringLiteral("employment"));
    // Compared as sets because the order of the tables does not matter. A table that starts or
    // stops being copied has to change here too; DBQXILGP, though keyed to the project, is not
    // among them.
    QCOMPARE(QSet<QString>(copiadas.begin(), copiadas.end()),
             QSet<QString>({"DBQX80PR", "DBQX80DC", "DBQXESPR", "DBQXESSO", "DBQXILPR", "DBQXILCO", "DBQXILCP",
                            "DBQXILDC", "DBQXILGC", "DBQXILIN"}));
}

void TstRegistros::idaYVuelta_data() { filasDeFamilias(); }

void TstRegistros::idaYVuelta()
{
    QFETCH(int, familia);
    qxtest::ProgramFolder carpeta;
    qxtest::ErrorRecorder errores;
    conFamilia(familia, [&](const auto &f) {
        const auto &t = f.tabla();
        auto primero = lleno(t, 1);
        {
            // This object ends with the block, so the read below goes through another one and
            // cannot answer from what the first kept.
            ClsIL il;
            QVERIFY(f.graba(il, base(carpeta), NUEVO, primero));
        }
        f.ajusta(primero);
        ClsIL otro;
        auto leido = f.recupera(otro, base(carpeta), primero);
        QVERIFY2(leido == primero, qPrintable(diferencias(t, leido, primero).join(u' ')));

        // A second store of the same key changes every column; any mode but NUEVO changes.
        auto segundo = lleno(t, 2);
        // Seed 2 fills the key as well; without this copy the change would look for a row that
        // does not exist.
        mismaClave(t, segundo, primero);
        QVERIFY(f.graba(otro, base(carpeta), static_cast<Modo_Grabar>(5), segundo));
        f.ajusta(segundo);
        leido = f.recupera(otro, base(carpeta), primero);
        QVERIFY2(leido == segundo, qPrintable(diferencias(t, leido, segundo).join(u' ')));
        QCOMPARE(cuenta(carpeta, t.nombre), 1);
    });
    QVERIFY2(errores.count() == 0, qPrintable(errores.texts().join(u'\n')));
}

void TstRegistros::nullSeLeeComoVacio_data() { filasDeFamilias(); }

void TstRegistros::nullSeLeeComoVacio()
{
    QFETCH(int, familia);
    qxtest::ProgramFolder carpeta;
    conFamilia(familia, [&](const auto &f) {
        const auto &t = f.tabla();
        using R = std::decay_t<decltype(lleno(t, 1))>;
        const R clave = lleno(t, 1);
        // Only the key columns are set; the yes/no columns take their default.
        QStringList columnas;
        QVariantList valores;
        R esperado;
        mismaClave(t, esperado, clave);
        f.ajusta(esperado); // the expense type, which the read selects by
        // A column is written if it belongs to the key or if ajusta gave it a value other than the
        // empty record's. The rest are left out of the INSERT and so take Null or their default,
        // and each must read as in an empty R.
        for (const auto &c : t.campos)
            if (t.clave.contains(c.nombre) || c.valor(esperado) != c.valor(R{})) {
                columnas << c.nombre;
                valores << c.valor(esperado);
            }
        // One placeholder is made for each column, so three columns give "?,?,?", and the values
        // are bound in the same order.
        QVERIFY(ejecuta(carpeta, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                     .arg(t.nombre, columnas.join(u','), QStringList(columnas.size(), "?").join(u',')),
                        valores));
        for (const auto &c : t.campos)
            if (c.tipo == zj::Tipo::TEXT0)
                c.asigna(esperado, QVariant()); // a file number reads as "0"
        ClsIL il;
        R leido = f.recupera(il, base(carpeta), clave);
        QVERIFY2(leido == esperado, qPrintable(diferencias(t, leido, esperado).join(u' ')));
    });
}

void TstRegistros::fechaVaciadaSeGuardaNull_data()
{
    QTest::addColumn<int>("familia");
    QTest::addColumn<QString>("vacia");
    for (int i = 0; i < kFamilias; ++i) {
        bool conFechas = false;
        // The descriptor is visited just to see whether it lists dates. A family without them gets
        // no rows, as the test would have nothing to empty.
        conFamilia(i, [&](const auto &f) { conFechas = !f.fechas.empty(); });
        if (!conFechas)
            continue;
        QTest::newRow(qPrintable(nombreFamilia(i) + " vacía")) << i << QString();
        // A date field with its separators but no digits counts as empty too, and must be stored
        // as Null like the empty string.
        QTest::newRow(qPrintable(nombreFamilia(i) + " //")) << i << QStringLiteral("//");
    }
}

void TstRegistros::fechaVaciadaSeGuardaNull()
{
    QFETCH(int, familia);
    QFETCH(QString, vacia);
    qxtest::ProgramFolder carpeta;
    conFamilia(familia, [&](const auto &f) {
        const auto &t = f.tabla();
        const auto r = lleno(t, 1);
        ClsIL il;
        QVERIFY(f.graba(il, base(carpeta), NUEVO, r));
        QStringList fechas;
        for (const auto &c : t.campos)
            if (c.tipo == zj::Tipo::DATE)
                fechas << c.nombre;
        // The date columns come from the table's description and the record's members from
        // f.fechas. A date added to only one of the two stops the test here.
        QCOMPARE(fechas.size(), int(f.fechas.size()));
        const QString columnas = fechas.join(u',');
        const QString consulta = QStringLiteral("SELECT %1 FROM %2").arg(columnas, t.nombre);
        const QVariantList guardadas = filas(carpeta, consulta).value(0);
        // value(0) gives an empty list when there is no row, and the loop below would then pass
        // without checking anything; comparing the sizes first prevents that.
        QCOMPARE(guardadas.size(), fechas.size());
        for (const QVariant &v : guardadas)
            QVERIFY(!v.isNull());

        auto vaciado = r;
        for (const auto &fecha : f.fechas)
            vaciado.*fecha = vacia;
        QVERIFY(f.graba(il, base(carpeta), Modificar, vaciado));
        const QVariantList vaciadas = filas(carpeta, consulta).value(0);
        QCOMPARE(vaciadas.size(), fechas.size());
        for (const QVariant &v : vaciadas)
            QVERIFY2(v.isNull(), qPrintable(columnas));
        ClsIL otro;
        const auto leido = f.recupera(otro, base(carpeta), r);
        for (const auto &fecha : f.fechas)
            QCOMPARE(leido.*fecha, QString());
    });
}

void TstRegistros::fechaQueNoEsFechaNoSeGraba_data()
{
    QTest::addColumn<int>("familia");
    QTest::addColumn<QString>("fecha");
    for (int i = 0; i < kFamilias; ++i) {
        bool conFechas = false;
        conFamilia(i, [&](const auto &f) { conFechas = !f.fechas.empty(); });
        if (!conFechas)
            continue;
        // The first value has the shape of a date but names a day that does not exist; the second
        // has no such shape. Both must be refused.
        QTest::newRow(qPrintable(nombreFamilia(i) + " 31/02/2004")) << i << QStringLiteral("31/02/2004");
        QTest::newRow(qPrintable(nombreFamilia(i) + " texto")) << i << QStringLiteral("mañana");
    }
}

void TstRegistros::fechaQueNoEsFechaNoSeGraba()
{
    // A date that cannot be stored is refused and said, never stored as Null without a word.
    QFETCH(int, familia);
    QFETCH(QString, fecha);
    qxtest::ProgramFolder carpeta;
    qxtest::ErrorRecorder errores;
    conFamilia(familia, [&](const auto &f) {
        const auto &t = f.tabla();
        auto r = lleno(t, 1);
        // Only the last date is spoiled and the others stay good, so a store that checked just the
        // first one would be caught wherever a family has several.
        r.*f.fechas.back() = fecha;
        ClsIL il;
        QVERIFY(!f.graba(il, base(carpeta), NUEVO, r));
        QVERIFY(!f.graba(il, base(carpeta), Modificar, r));
        QCOMPARE(cuenta(carpeta, t.nombre), 0);
        QCOMPARE(errores.count(), 2);
        // With no screen showing the field, the value typed tells which one; its column never.
        QCOMPARE(errores.entries.first().text, QStringLiteral("3421 - ") + Textos::Texto_Comun(63, QStringLiteral("C")).arg(fecha));
    });
}

void TstRegistros::registroSinClaveNoSeGraba_data() { filasDeFamilias(); }

void TstRegistros::registroSinClaveNoSeGraba()
{
    QFETCH(int, familia);
    qxtest::ProgramFolder carpeta;
    qxtest::ErrorRecorder errores;
    conFamilia(familia, [&](const auto &f) {
        const auto &t = f.tabla();
        ClsIL il;
        // A read of a row that is not there gives the empty record (the keyed new record for the
        // social-economy company and the line-80 application), and the empty record is refused.
        auto leido = f.recupera(il, base(carpeta), lleno(t, 1));
        using R = std::decay_t<decltype(leido)>;
        // Indexes 1 and 3 are the two exceptions named above, so reordering the families means
        // changing this line as well.
        if (familia != 1 && familia != 3)
            QVERIFY(leido == R{});
        QVERIFY(!f.graba(il, base(carpeta), NUEVO, R{}));
        QVERIFY(!f.graba(il, base(carpeta), Modificar, R{}));
        QCOMPARE(cuenta(carpeta, t.nombre), 0);
        QCOMPARE(errores.count(), 2);
        QCOMPARE(errores.entries.first().title, QStringLiteral("ZJ04LIB"));
        QCOMPARE(errores.entries.first().text, Textos::Texto_Comun(72, QStringLiteral("C")));
        Textos::Fijar_Idioma(2);
        // The answer is kept and checked only after the language is set back to 1. A failed
        // QVERIFY returns at once, and checking here would leave the later tests running in
        // language 2.
        const bool grabado = f.graba(il, base(carpeta), NUEVO, R{});
        Textos::Fijar_Idioma(1);
        QVERIFY(!grabado);
        QCOMPARE(errores.entries.last().text, Textos::Texto_Comun(72, QStringLiteral("E")));
    });
}

void TstRegistros::lecturaFallidaNoSeGraba()
{
    qxtest::ProgramFolder carpeta;
    qxtest::ErrorRecorder errores;
    const QString falta = carpeta.dir() + QStringLiteral("/Bases/NOEXISTE.sdb");
    ClsIL il;
    T_clsIL p = il.Recupera_Proyecto(falta, "A48000001", "00", "IL", 1);
    QCOMPARE(errores.count(), 1);
    QCOMPARE(errores.entries.first().title, QStringLiteral("ZJ04LIB"));
    QVERIFY(p == T_clsIL{});
    T_clsES es = il.Recupera_ProyectoES(falta, "A48000001", "00", "9", "12", "ES", "2004");
    QVERIFY(es == T_clsES{});
    // A failed read must not look like a missing row. With NUEVO true the caller could go on to
    // store a new company although nobody knows whether one exists.
    QVERIFY(!es.NUEVO);
    const T_cls80 l80 = il.Recupera_Proyecto80(falta, "A48000001", "00", "9", "12", "80", "2004");
    QVERIFY(l80 == T_cls80{});
    // SQLite by default creates a file that it is asked to open, so this shows that the failed
    // reads left no empty database behind.
    QVERIFY(!QFile::exists(falta));

    errores.clear();
    QVERIFY(!il.Graba_Proyecto(base(carpeta), Modificar, p));
    QVERIFY(!il.Graba_ProyectoES(base(carpeta), NUEVO, es));
    QVERIFY(!il.Graba_Proyecto80(base(carpeta), l80));
    QCOMPARE(errores.count(), 3);
    QCOMPARE(cuenta(carpeta, "DBQXILPR") + cuenta(carpeta, "DBQXESPR") + cuenta(carpeta, "DBQX80PR"), 0);
}

void TstRegistros::nuevoConClaveExistenteFalla()
{
    // A line's one company record made new twice (by two programs): the record has no number to
    // take, so the second store is refused, told in the sentence every library uses, and the
    // first stays. (A numbered record takes the next number instead: TstNumeracion.)
    qxtest::ProgramFolder carpeta;
    qxtest::ErrorRecorder errores;
    ClsIL il;
    T_clsES p = il.Recupera_ProyectoES(base(carpeta), "A48000001", "00", "9", "12", "ES", "2004");
    QVERIFY(p.NUEVO);
    // Copied before the first store, so both records say NUEVO, as when two programs read before
    // either of them stores.
    T_clsES otro = p;
    p.QXZJ_DESCRIP = "primera";
    QVERIFY(il.Graba_ProyectoES(base(carpeta), NUEVO, p));
    QVERIFY(errores.count() == 0);
    QVERIFY(!il.Graba_ProyectoES(base(carpeta), NUEVO, otro));
    QCOMPARE(errores.count(), 1);
    // Only the end is compared, since the text before the " - " belongs to the particular error.
    QVERIFY2(errores.entries.first().text.endsWith(QStringLiteral(" - ") + Textos::Texto_Comun(8, QStringLiteral("C"))),
             qPrintable(errores.entries.first().text));
    QCOMPARE(cuenta(carpeta, "DBQXESPR"), 1);
    QCOMPARE(il.Recupera_ProyectoES(base(carpeta), "A48000001", "00", "9", "12", "ES", "2004").QXZJ_DESCRIP,
             QStringLiteral("primera"));
}

void TstRegistros::clavesConApostrofe()
{
    qxtest::ProgramFolder carpeta;
    qxtest::ErrorRecorder errores;
    // Values that would go wrong if a key were pasted into the SQL text: a single quote would end
    // the literal, the doubled one would read as one quote, and the last would make a condition
    // true for other rows. As bound values they are four different keys.
    const QStringList nifs{"O'BRIEN01", "OBRIEN01", "O''BRIEN0", "O'BRIEN01' OR '1'='1"};
    for (const QString &nif : nifs) {
        ClsIL il;
        const auto p = il.Inicializa_Proyecto(nif, "0'", base(carpeta), "9", "12", "IL", "I", "2004");
        QVERIFY(p);
        // Each NIF has its own sequence, so all four start at 1; a 2 here would mean that one key
        // had matched another's row.
        QCOMPARE(p->QXZJ_IDPRO, 1);
        auto r = *p;
        r.QXZJ_DENCOR = nif;
        QVERIFY(il.Graba_Proyecto(base(carpeta), NUEVO, r));
    }
    QCOMPARE(cuenta(carpeta, "DBQXILPR"), nifs.size());
    for (const QString &nif : nifs) {
        ClsIL il;
        const T_clsIL leido = il.Recupera_Proyecto(base(carpeta), nif, "0'", "IL", 1);
        QCOMPARE(leido.QXZJ_DENCOR, nif);
        QCOMPARE(il.Inicializa_Proyecto(nif, "0'", base(carpeta), "9", "12", "IL", "I", "2004")->QXZJ_IDPRO, 2);
        QVERIFY(il.Borrar_Proyecto(base(carpeta), nif, "0'", "IL", 1, leido.Identidad));
        // The empty record, with number 0, shows that the row is gone. The later turns of the loop
        // still find theirs, so each delete took only its own.
        QCOMPARE(il.Recupera_Proyecto(base(carpeta), nif, "0'", "IL", 1).QXZJ_IDPRO, 0);
    }
    QCOMPARE(cuenta(carpeta, "DBQXILPR"), 0);
    QCOMPARE(errores.count(), 0);
}

void TstRegistros::soloElIndicadorValidado_data()
{
    QTest::addColumn<int>("familia");
    for (int i = 0; i < kFamilias; ++i)
        conFamilia(i, [i](const auto &f) {
            // The index is passed on unchanged, so the rows may skip numbers; conFamilia needs the
            // family's own position, not the row's.
            if constexpr (kConIndicador<decltype(registroDe(f))>)
                QTest::newRow(qPrintable(f.nombre)) << i;
        });
}

void TstRegistros::soloElIndicadorValidado()
{
    QFETCH(int, familia);
    qxtest::ProgramFolder carpeta;
    QVERIFY(carpeta.ok());
    qxtest::ErrorRecorder errores;
    conFamilia(familia, [&](const auto &f) { compruebaIndicador(f, carpeta); });
    // A flag store that finds no row answers false without telling an error, so the count stays at
    // 0 even though compruebaIndicador makes that call first.
    QCOMPARE(errores.count(), 0);
}

QX_TEST(TstRegistros)
