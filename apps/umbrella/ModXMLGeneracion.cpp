#include "apps/umbrella/ListaSolicitudes.h"
#include "apps/umbrella/ModVaCo.h"
#include "apps/umbrella/ModXML.h"
#include "libs/common/Textos.h"
#include "platform/sys/FallosFichero.h"
#include "platform/sys/Paths.h"
#include "platform/sys/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>

// The build of a submission package. Every step is checked; the first that fails ends the build
// with the failure message and its cause. The work folder is the build's own: only the files a
// build writes are removed from it. The diskette or the send folder receives the log first and the
// compressed description last, as the mark of a complete package: whoever reads the folder finds a
// package only beside its log. A package that cannot be put in place takes its log back out; what
// a build that ended half-way left (a log without its package, the temporary files of its copies)
// is removed when the next build starts, before it writes anything. A package or log in the send
// folder is never replaced: a build takes the first second whose names are free.

namespace ModXML {

using ModUtil::Carga_Texto;
using ModVaCo::gtDisco;

namespace {

QString gsUltimoError;

void mostrar(const QString &titulo, const QString &texto, int tipo)
{
    ModVaCo::gcMensaje->Mostrar(titulo, texto, tipo, clsMensaje::BotonAceptar, ModVaCo::gtAjustes.letraIdioma);
}

// The failure message of the build, with the cause of the failed step on its own line.
bool fracaso()
{
    QString texto = Carga_Texto(5074);
    if (!gsUltimoError.isEmpty())
        texto += u'\r' + gsUltimoError;
    mostrar(Carga_Texto(7005), texto, clsMensaje::Informacion);
    return false;
}

// The diskette's two checks with their messages.
bool disqueteListo()
{
    if (!Disquetera_Accesible()) {
        mostrar(QStringLiteral("Quexora"), Carga_Texto(5072), clsMensaje::Error);
        return false;
    }
    if (!Disquete_Vacio()) {
        mostrar(QStringLiteral("Quexora"), Carga_Texto(5073), clsMensaje::Error);
        return false;
    }
    return true;
}

QString ruta(const QString &carpeta)
{
    const QFileInfo info(carpeta);
    return info.exists() ? info.canonicalFilePath() : QDir::cleanPath(info.absoluteFilePath());
}

// The work folder must be a folder of its own: never the root, the home folder, the program
// folder, the database folder or the template folder.
bool carpetaTrabajoValida()
{
    const QString trabajo = gtDisco.UBICATMP;
    bool valida = !trabajo.trimmed().isEmpty() && QDir::isAbsolutePath(trabajo);
    if (valida) {
        const QString esta = ruta(trabajo);
        for (const QString &otra : {QDir::rootPath(), QDir::homePath(), ModVaCo::gtAjustes.carpeta,
                                    ModVaCo::gtAjustes.rutaBases, gtDisco.UBICA})
            valida = valida && esta != ruta(otra);
    }
    if (!valida)
        return Falla(Fijo("Carpeta de trabajo no válida: %1", "Lan-karpeta ez da baliozkoa: %1")
                         .arg(trabajo));
    return true;
}

// Compressed copy of a file of the work folder, as the packaging library names it.
QString comprimido(const QString &fichero, const QString &extension)
{
    return fichero.chopped(3) + extension;
}

QString descripcion()
{
    return Paths::join(gtDisco.UBICATMP, gtDisco.NOMBREXML + QStringLiteral(".xml"));
}

// Every file a build writes into the work folder.
QStringList ficherosDeLaCarpeta()
{
    QStringList f;
    for (const QString &corto : Nombres_Cortos()) {
        f << Copia_Base(corto) << Copia_Base(corto) + QStringLiteral("-journal")
          << comprimido(Copia_Base(corto), gtDisco.EXTENBDC);
    }
    f << descripcion() << comprimido(descripcion(), gtDisco.EXTENXMLC)
      << Paths::join(gtDisco.UBICATMP, gtDisco.FICHLOG);
    return f;
}

bool vaciarCarpetaTrabajo()
{
    for (const QString &f : ficherosDeLaCarpeta()) {
        QFile fichero(f);
        if (fichero.exists() && !fichero.remove())
            return Falla(f + QStringLiteral(": ") + fichero.errorString());
    }
    return true;
}

// Copies of the templates, written as the build's other files are: a failed write tells the
// system's reason. The copies can be filled even from a read-only template.
bool copiarPlantillas()
{
    clsXml copia;
    for (const QString &corto : Nombres_Cortos()) {
        if (!copia.Copia_Fichero(Plantilla(corto), Copia_Base(corto), Sobreescribir))
            return Falla(copia.Ultimo_Error().description);
    }
    return true;
}

bool elegida(const QString &ayuda)
{
    for (const Solicitud &s : std::as_const(ModVaCo::gcSolicitudes))
        if (s.Elegida && s.AYUDA == ayuda)
            return true;
    return false;
}

bool copiarDatos()
{
    return Copia_Datos_Entidad()
        && Copia_Solicitudes_WQ(ListaSolicitudes::Numeros_Elegidos({QStringLiteral("WQ")}))
        && Copia_Solicitudes_JZ(ListaSolicitudes::Numeros_Elegidos({QStringLiteral("70")}))
        && Copia_Solicitudes_ZJ(elegida(QStringLiteral("80")), elegida(QStringLiteral("ES")),
                                ListaSolicitudes::Numeros_Elegidos({QStringLiteral("ILC"), QStringLiteral("ILI")}))
        && Copia_Solicitudes_XK(ListaSolicitudes::Numeros_Elegidos({QStringLiteral("XK")}))
        && Copia_Solicitudes_KW(ListaSolicitudes::Numeros_Elegidos({QStringLiteral("KW")}));
}

std::function<bool()> gfParada;

// Copies the log and then the compressed description into the output folder, under the given
// names; `modo` No_sobreescribir replaces neither of them.
bool sacarPaquete(const QString &carpeta, const QString &nombreDescripcion, const QString &nombreLog,
                  qint64 libre, Tipo_Copia modo)
{
    const QString origenDescripcion = comprimido(descripcion(), gtDisco.EXTENXMLC);
    const QString origenLog = Paths::join(gtDisco.UBICATMP, gtDisco.FICHLOG);
    // No room for both: told as a write that found the disk full is told.
    if (libre >= 0 && libre < QFileInfo(origenDescripcion).size() + QFileInfo(origenLog).size())
        return Falla(FallosFichero::Texto(FallosFichero::Causa::DiscoLleno, Paths::join(carpeta, nombreDescripcion)));
    clsXml copia;
    const QString destinoLog = Paths::join(carpeta, nombreLog);
    if (!copia.Copia_Fichero(origenLog, destinoLog, modo))
        return Falla(copia.Ultimo_Error().description);
    if (gfParada && !gfParada())
        return false; // ended here, as the end of the program would end it
    if (!copia.Copia_Fichero(origenDescripcion, Paths::join(carpeta, nombreDescripcion), modo)) {
        QFile::remove(destinoLog);
        return Falla(copia.Ultimo_Error().description);
    }
    return true;
}

// The package's name for a build made at `momento`: "QXQX" and the first second from it under
// which the output folder holds neither a package nor a log, and a dot.
QString nombreLibre(const QString &carpeta, QDateTime &momento)
{
    for (;; momento = momento.addSecs(1)) {
        const QString nombre = QStringLiteral("QXQX") + momento.toString(QStringLiteral("yyyyMMddHHmmss")) + u'.';
        if (!QFileInfo::exists(Paths::join(carpeta, nombre + gtDisco.EXTENXMLC))
            && !QFileInfo::exists(Paths::join(carpeta, nombre + QStringLiteral("LOG"))))
            return nombre;
    }
}

// The temporary files of the copies an earlier build was writing in the work folder when it ended.
void retirarTemporales()
{
    const QDir trabajo(gtDisco.UBICATMP);
    for (const QString &n : trabajo.entryList(QDir::Files | QDir::Hidden))
        if (SafeFile::isLeftover(n))
            QFile::remove(trabajo.filePath(n));
}

// What an earlier build that ended before its package was in place left in an output folder: the
// temporary files of its copies, and a log without its package (the diskette's log, "QXQX2004.LOG",
// with no package at all; the send folder's "QXQX<time>.LOG" without "QXQX<time>.<ext>").
void retirarRestos(const QString &carpeta)
{
    const QDir dir(carpeta);
    const QStringList nombres = dir.entryList(QDir::Files | QDir::Hidden);
    const QRegularExpression paquete(QStringLiteral("^QXQX\\d{14}\\.") + QRegularExpression::escape(gtDisco.EXTENXMLC)
                                     + u'$');
    const QRegularExpression logEnvio(QStringLiteral("^(QXQX\\d{14}\\.)LOG$"));
    const bool hayPaquete = !nombres.filter(paquete).isEmpty();
    for (const QString &n : nombres) {
        const auto m = logEnvio.match(n);
        const bool huerfano = (m.hasMatch() && !nombres.contains(m.captured(1) + gtDisco.EXTENXMLC))
                              || (n == gtDisco.FICHLOG && !hayPaquete);
        if (huerfano || SafeFile::isLeftover(n))
            QFile::remove(dir.filePath(n));
    }
}

} // namespace

QString Ultimo_Error()
{
    return gsUltimoError;
}

bool Falla(const QString &causa)
{
    gsUltimoError = causa;
    return false;
}

QString Fijo(const char *espanol, const char *euskara)
{
    return QString::fromUtf8(ModVaCo::gtAjustes.letraIdioma == QStringLiteral("C") ? espanol : euskara);
}

QString Copia_Base(const QString &nombreCorto)
{
    return Paths::join(gtDisco.UBICATMP, nombreCorto + u'.' + gtDisco.EXTENBAS);
}

QString Plantilla(const QString &nombreCorto)
{
    return Paths::join(gtDisco.UBICA, nombreCorto + u'.' + gtDisco.EXTENBAS);
}

QStringList Nombres_Cortos()
{
    return {gtDisco.BASGEN, gtDisco.BASZJ, gtDisco.BASJZ, gtDisco.BASXK, gtDisco.BASWQ, gtDisco.BASKW};
}

QString Carpeta_Envio()
{
    return Paths::join(gtDisco.ENVIOS, ModVaCo::gtEntidad.DG_NIF + ModVaCo::gtEntidad.DG_DISCRIMI + u'/');
}

bool Crear_Carpeta(const QString &carpeta)
{
    if (!QDir().mkpath(carpeta))
        return Falla(Fijo("No se puede crear la carpeta %1", "Ezin da karpeta hau sortu: %1").arg(carpeta));
    return true;
}

bool Existen_Plantillas()
{
    for (const QString &corto : Nombres_Cortos()) {
        if (!QFileInfo(Plantilla(corto)).isFile())
            return Falla(Fijo("Falta la plantilla %1", "Txantiloi hau falta da: %1").arg(Plantilla(corto)));
    }
    return true;
}

bool Generar_Disquete()
{
    retirarRestos(gtDisco.DISQUETERA);
    return disqueteListo() && Generar_Envio(QStringLiteral("DISQUETE"));
}

bool Generar_Disco_Duro()
{
    return Generar_Envio(QStringLiteral("DISCODURO"));
}

void Fijar_Parada(std::function<bool()> parada)
{
    gfParada = std::move(parada);
}

bool Generar_Envio(const QString &medio)
{
    gsUltimoError.clear();
    const bool disquete = medio == QStringLiteral("DISQUETE");
    const QString carpeta = disquete ? gtDisco.DISQUETERA : Carpeta_Envio();
    if (!carpetaTrabajoValida())
        return fracaso();
    // What builds that ended half-way left goes before anything is written.
    retirarTemporales();
    if (!disquete)
        retirarRestos(carpeta);
    // One time stamp for the whole build, in the send folder the first second whose names are
    // free: the log and the output names agree.
    QDateTime momento = QDateTime::currentDateTime();
    QString nombre = disquete ? QStringLiteral("QXQX") + momento.toString(QStringLiteral("yyyyMMddHHmmss")) + u'.'
                              : nombreLibre(carpeta, momento);

    if (!Crear_Carpeta(gtDisco.UBICATMP) || !Existen_Plantillas() || !vaciarCarpetaTrabajo() || !copiarPlantillas()
        || !copiarDatos() || !Genera_XML())
        return fracaso();
    if (disquete && !disqueteListo())
        return false;
    if (!Escribe_Log(momento))
        return fracaso();

    if (disquete) {
        if (!sacarPaquete(carpeta, nombre + gtDisco.EXTENXMLC, gtDisco.FICHLOG, Espacio_Disco(true), Sobreescribir))
            return !gsUltimoError.isEmpty() && fracaso();
        mostrar(Fijo("Generación de disquete.", "Diskete egin."),
                Fijo("Generación completada.", "Diskete egin dago. "), clsMensaje::Informacion);
        return true;
    }
    if (!Crear_Carpeta(carpeta))
        return fracaso();
    // Names another build took since this one chose them are left to it: the next free ones.
    while (!sacarPaquete(carpeta, nombre + gtDisco.EXTENXMLC, nombre + QStringLiteral("LOG"),
                         QStorageInfo(carpeta).bytesAvailable(), No_sobreescribir)) {
        if (gsUltimoError.isEmpty())
            return false; // ended between the log and the package
        const QString libre = nombreLibre(carpeta, momento);
        if (libre == nombre)
            return fracaso();
        nombre = libre;
        gsUltimoError.clear();
    }
    ModVaCo::gsNombreEnvio = nombre;
    mostrar(Fijo("Generación de envío.", "Bidali egin."),
            Fijo("Generación completada.", "Bidali egin dago.")
                + QString(ModVaCo::gtAjustes.letraIdioma == QStringLiteral("C") ? 13 : 19, u' '),
            clsMensaje::Informacion);
    return true;
}

} // namespace ModXML
