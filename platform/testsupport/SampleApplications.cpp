/*
 * Fills the databases of a ProgramFolder with sample applications and can then correct the
 * document letters in them. writeSampleApplications sends each database one transaction:
 * hand-written rows from a constant and, for all but BASGEN, generated SQL that copies those rows
 * under new ids with a few columns changed. The copies select rows the constant has just inserted,
 * so the constant has to come first. A copy may get a new document number and keep the old letter;
 * a caller that needs matching letters runs fixSampleDocumentLetters after the writing, which
 * recomputes them with letraDni.
 */
#include "platform/testsupport/SampleApplications.h"
#include "platform/testsupport/ProgramFolder.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QUuid>

#include <array>
#include <functional>

namespace qxtest {

namespace {

// Holds the two entities whose NIF the other constants repeat: ' 20456781' with its data and '
// 20456782' with its keys and a name. The leading space is part of the stored key. Every insert
// and WHERE has to repeat it, since a condition without it matches no row and the copy then adds
// nothing, without an SQL error.
const char *kGeneral =
    "INSERT INTO DBQXDAGE (DG_FJURIDICA, DG_NIF, DG_DISCRIMI, DG_RAZSOCIAL, DG_DEPARTAMENTO, DG_DOMSOCIAL,"
    " DG_MUNSOCIAL, DG_CPOSSOCIAL, DG_TFNO, DG_FAX, DG_DATOSCOR)"
    " VALUES ('F', ' 20456781', '00', 'TALLERES ARRIBE S.COOP.', 'FORMACIÓN', 'POLÍGONO ZUBIETA, 7',"
    " '48101', '48340', '946001122', '946001123', 1);"
    "INSERT INTO DBQXDAGE (DG_NIF, DG_DISCRIMI, DG_RAZSOCIAL) VALUES (' 20456782', '00', 'ENTIDAD VACÍA');"
    "INSERT INTO DBQXRELE VALUES (' 20456781', '00', 'MIREN ARRIBE GOIKOETXEA', '16012345', 'T');";

// Inserts without a column list depend on the number and order of the table's columns. The amounts
// of action 1 agree: 12000 + 9800.25 + 3000 + 1500 + 2200 + 4840.25 + 3000 + 21000 = 57340.5, and
// 55840.5 is that less 1500. The 4840.25 is the two DBQXKWLO rows, 3000 + 1840.25; both the
// DBQXKWGV rows (1200 + 1800) and the DBQXKWEQ rows (2100 + 900) give 3000. A changed detail needs
// its total changed too. One text has a semicolon inside its quotes, so the batch cannot be cut at
// bare semicolons.
const char *kTraining =
    "INSERT INTO DBQXKWAX (NIF, DISCRIMINANTE, Accion, RAZSOCIAL, REPRESEN, DNIREPRE)"
    " VALUES (' 20456781', '00', 1, 'TALLERES ARRIBE S.COOP.', 'MIREN ARRIBE GOIKOETXEA', '16012345-T');"
    "INSERT INTO DBQXKWAX (NIF, DISCRIMINANTE) VALUES (' 20456782', '00');"
    "INSERT INTO DBQXKWAU VALUES (' 20456781', '00', 'KOLDO ETXEBARRIA LANDA', '022334455', 'M', '944556677',"
    " '944556678', 'koldo@arribe.example', 'CALLE NAGUSIA 3, ZUBIETXE');"
    "INSERT INTO DBQXKWRC VALUES (' 20456781', '00', '5', '12', 'KW', '2004', 0, 1, 0, 1, 0, 1, 3);"
    // Action 1 (type 8): every field filled.
    "INSERT INTO DBQXKWAC VALUES (' 20456781', '00', '5', '12', 'KW', '2004', 0, 8, 1,"
    " 'SOLDADURA TIG PARA DESEMPLEADOS', 'CURSO PRÁCTICO DE SOLDADURA TIG.', 'INSERCIÓN LABORAL EN EL SECTOR DEL METAL.',"
    " 'PERSONAS DESEMPLEADAS DE LA COMARCA', 'TEMA 1 SEGURIDAD; TEMA 2 SOLDADURA TIG.',"
    " 0, 'RESIDUOS DEL TALLER', 'AINHOA', 'ZABALA', 'URIBE', '30111222', 'K', 'DIEZ AÑOS EN GESTIÓN AMBIENTAL', 6,"
    " 60000, 1, 1, 0, 250, 30, NULL, 280, '09:00 A 14:00', '16:00 A 18:00', NULL, 1, 1, 0,"
    " '2004-09-13', '2004-10-04', NULL, '2004-09-13', 1, 1, 0, '2004-12-17', '2004-12-10', NULL, '2004-12-17',"
    " 1, 0, 15, NULL, 15, 57340.5, 12000, 9800.25, 3000, 1500, 2200, 4840.25, 3000, 21000, NULL,"
    " 1500, 1200, 80, 60, 100, 120, 300, 55840.5, '1');"
    // Action 2 (type 21): only its keys.
    "INSERT INTO DBQXKWAC (QXACNIF, QXACDISCRIMI, QXACNRO, QXACTIPOAC, QXACVAL) VALUES (' 20456781', '00', 2, 21, '0');"
    "INSERT INTO DBQXKWAC (QXACNIF, QXACDISCRIMI, QXACNRO) VALUES (' 20456782', '00', 1);"
    "INSERT INTO DBQXKWCFG (QXCFGNIF, QXCFGDISCRIMI, QXCFGIDPRO, Op11S, OP11, Op14S, Op21S, Op28S, Op210S,"
    " Colectivo210, Colectivo23, Op33S, Op34S, Op312S)"
    " VALUES (' 20456781', '00', 1, 1, 3, 1, 1, 1, 1, ' ', ' MUJERES VÍCTIMAS DE VIOLENCIA', 1, 1, 0);"
    "INSERT INTO DBQXKWCFG (QXCFGNIF, QXCFGDISCRIMI, QXCFGIDPRO, Op16S) VALUES (' 20456781', '00', 2, 1);"
    "INSERT INTO DBQXKWPE VALUES (' 20456781', '00', '5', '12', 'KW', '2004', 0, 1, 1, '15999888', 'J', 'JON',"
    " 'AGIRRE BEITIA', 'INGENIERO TÉCNICO', 'SOLDADOR HOMOLOGADO', 'TALLERES ARRIBE S.COOP.', '12',"
    " 'CURSO CON PRÁCTICAS PARA DESEMPLEADOS/AS', 200, 40, 8000, 'P');"
    "INSERT INTO DBQXKWPE VALUES (' 20456781', '00', '5', '12', 'KW', '2004', 0, 1, 2, 'X1234567', 'L', 'MARIE',"
    " 'DUBOIS', 'LICENCIADA EN QUÍMICA', NULL, 'LABORATORIOS ITSAS', '5', 'CURSO CON PRÁCTICAS PARA DESEMPLEADOS/AS',"
    " 50, 45.5, 2275, 'E');"
    "INSERT INTO DBQXKWLO VALUES (' 20456781', '00', '5', '12', 'KW', '2004', 0, 1, 1, 0, 'LIC-2001/7', '2001-03-15',"
    " 'AYUNTAMIENTO DE ZUBIETXE', 'URBANISMO', 'TALLER DE FORMACIÓN', NULL, 'P', 'POLÍGONO ZUBIETA, 7, PABELLÓN B',"
    " 320, 3000, '1999-06-01', 1200, 150000, 60000, NULL, NULL);"
    "INSERT INTO DBQXKWLO VALUES (' 20456781', '00', '5', '12', 'KW', '2004', 0, 1, 2, 1, NULL, NULL, NULL, NULL, NULL,"
    " 'AULA SIN OBRA NI ACTIVIDAD CLASIFICADA', 'A', 'CALLE NAGUSIA 12, BAJO', 60, 1840.25, NULL, 0, 0, 0,"
    " 'INMOBILIARIA LURGAIN S.L.', 'B48999111');"
    "INSERT INTO DBQXKWEQ VALUES (' 20456781', '00', 1, 1, 'P', 'EQUIPO DE SOLDADURA TIG', '2002-02-20', 9000, 3000, 2100);"
    "INSERT INTO DBQXKWEQ VALUES (' 20456781', '00', 1, 2, 'O', 'CAMPANA DE EXTRACCIÓN ALQUILADA', NULL, 0, 0, 900);"
    "INSERT INTO DBQXKWGV VALUES (' 20456781', '00', '5', '12', 'KW', '2004', 0, 1, 1, 'SEGURO DE ACCIDENTES', 1200);"
    "INSERT INTO DBQXKWGV VALUES (' 20456781', '00', '5', '12', 'KW', '2004', 0, 1, 2, 'ROPA DE TRABAJO', 1800);"
    "INSERT INTO DBQXKWVA (QXVANIF, QXVADISCRIMI, QXVASERV, QXVATIPO, QXVASUBTIPO, QXVAANIO, QXVANRO, QXVA01,"
    " QXVA01DESPR, QXVA01COL, QXVA01AEJ, QXVA01ENT, QXVA02, QXVA02REF, QXVA03NUM, QXVA04, QXVA04CAR, QXVA05USO,"
    " QXVA05TEM, QXVA05DUR, QXVA05NOV, QXVA06IDE, QXVA06MOD, QXVA06DUR, QXVA07GV, QXVA07T1GV, QXVA07AY, QXVA07EI,"
    " QXVA07DIS, QXVA08SEG, QXVA08SEL, QXVA10EUS, QXVA10DUR, QXVA10MAT, QXVA11MOD, QXVA11DUR, QXVAVAL)"
    " VALUES (' 20456781', '00', '5', '12', 'KW', '2004', 1, 1, 'SOLDADURA 2003', 'JÓVENES DESEMPLEADOS', '2003',"
    " 'DIPUTACIÓN DE VORLENA', 3, 'ESTADÍSTICA COMARCAL 2003', 15, 6, 'MAYORES DE 50 AÑOS', 1, 'DISEÑO ASISTIDO', 40,"
    " 1, 1, 1, 30, 1, '945111222', 1, 1, 0, 1, 1, 1, 60, 'MANUAL DE SOLDADURA', 1, 8, 37.5);"
    "INSERT INTO DBQXKWVAM VALUES (' 20456781', '00', 1, 'QXVA01EVA', 'EL 80% ENCONTRÓ EMPLEO.');"
    "INSERT INTO DBQXKWVAM VALUES (' 20456781', '00', 1, 'QXVA07NEGV', 'SERVICIO VASCO DE EMPLEO');"
    "INSERT INTO DBQXKWVAM VALUES (' 20456781', '00', 1, 'QXVA075RES', 'TRES EMPRESAS DEL METAL COLABORAN.');"
    "INSERT INTO DBQXKWVAM VALUES (' 20456781', '00', 1, 'QXVA11TEM', 'IGUALDAD EN EL TALLER');"
    "INSERT INTO DBQXKWCT VALUES (' 20456781', '00', '5', '12', 'KW', '2004', 0, 1, 1, 'CALDERERÍA ONDARRETA S.A.',"
    " '20069', '943777888', 'PELLO ARANA', '45', '3', '281');"
    "INSERT INTO DBQXKWVB (QXVBNIF, QXVBDISCRIMI, QXVBNRO, QXVB01, QXVB02EAC, QXVB03PER, QXVB04AS, QXVB04TPAS,"
    " QXVB04NEAS, QXVB04T1AS, QXVBVAL) VALUES (' 20456781', '00', 2, 1, 1, 3, 1, 'GRUPO DE TRABAJO',"
    " 'ASOCIACIÓN DE SOLDADORES', '943000111', 29);"
    "INSERT INTO DBQXKWVBM VALUES (' 20456781', '00', 2, 'QXVB01ACT', 'DISEÑO DE TRES PLANES DE FORMACIÓN.');"
    "INSERT INTO DBQXKWVBM VALUES (' 20456781', '00', 2, 'QXVB02INC', 'FORMACIÓN EN REALIDAD VIRTUAL.');"
    "INSERT INTO DBQXKWRA VALUES (' 20456781', '00', 1, 'IRATI LASA MUGIKA', '044556677', 'Z', '944000222',"
    " '944000223', 'irati@arribe.example', 'POLÍGONO ZUBIETA, 7');";


// Details and totals agree here as well. In insertion project 2 the DBQXILGC rows give 18000 +
// 6000 + 2500.75 + 800 = 27300.75; less the 5000 of the two DBQXILIN rows and 1300.75, that leaves
// 21000. Its DBQXILCO rows count 3 + 2 under 'H' and 7 under 'M', the 5 and 7 of the project row,
// and the DBQXILGP row is 900 x 20 = 18000. In the stability contract, 17500 + 2916.66 + 4189.74 =
// 24606.4.
const char *kEmployment =
    // Stability line (80) with one contract.
    "INSERT INTO DBQX80PR VALUES (' 20456781', '00', '9', '12', '80', '2004', 0, '16012345', 'T',"
    " 'MIREN ARRIBE GOIKOETXEA', 'ESTABILIDAD EN EL EMPLEO', 'ENPLEGUAREN EGONKORTASUNA', 1);"
    "INSERT INTO DBQX80DC (QXZJ_NIF, QXZJ_DISCRIMI, QXZJ_SUBTIPO, QXZJ_IDCON, QXZJ_NOMBRE, QXZJ_APELLIDO1,"
    " QXZJ_APELLIDO2, QXZJ_SEXO, QXZJ_DOMICILIO, QXZJ_MUNICIPIO, QXZJ_CP, QXZJ_DNI, QXZJ_DNILTR, QXZJ_FECNAC,"
    " QXZJ_TITACA, QXZJ_TITESP, QXZJ_PARENTESCO, QXZJ_TIPCON, QXZJ_FECINI, QXZJ_FECFIN, QXZJ_CENTRO_DOMICILIO,"
    " QXZJ_CENTRO_MUNICIPIO, QXZJ_CENTRO_CP, QXZJ_PUESTO, QXZJ_OCUPACION, QXZJ_JORNADA, QXZJ_CONV, QXZJ_CONVENIO,"
    " QXZJ_GRUCOT, QXZJ_RETRIBUCION, QXZJ_SALARIO, QXZJ_PAGEXTRA, QXZJ_COSTSS, QXZJ_MINUS, QXZJ_RIESG,"
    " QXZJ_DESC_RIESG, QXZJ_FEC_CONV, QXZJ_HORAS_CONT, QXZJ_HORAS_CONV, QXZJ_VALIDADO)"
    " VALUES (' 20456781', '00', '80', 1, 'NEREA', 'OTXOA', 'BILBAO', 2, 'CALLE LANDETA 4', '48044', '48390',"
    " '72555666', 'S', '1979-04-02', '06', 'SOLDADURA', 'NINGUNO', '401', '2003-01-07', '2004-01-06',"
    " 'POLÍGONO ZUBIETA, 7', '48101', '48340', 'SOLDADORA', '761', 1, 1, 'CONVENIO DEL METAL DE VORLENA', '08',"
    " 24606.4, 17500, 2916.66, 4189.74, 0, 1, 'MUJER VÍCTIMA DE VIOLENCIA', '2004-03-01', 1720, 1736, 1);"
    // Social economy: the company and two partners.
    "INSERT INTO DBQXESPR VALUES (' 20456781', '00', '9', '12', 'ES', '2004', 0, '16012345', 'T',"
    " 'MIREN ARRIBE GOIKOETXEA', '2004-02-16', 9000, 4500, 18000, 12000, 'COOPERATIVA DE CALDERERÍA FINA',"
    " 'CALLE ERROTA 2', '48050', '48360', 3000, 20000, 15000, 4000, 1000, 12000, 8000,"
    " 30000, 48000, 15000, 6000, 4300, 1200, 110000, 2500, 1);"
    "INSERT INTO DBQXESSO (QXZJ_NIF, QXZJ_DISCRIMI, QXZJ_SUBTIPO, QXZJ_IDSO, QXZJ_DNI, QXZJ_DNILTR, QXZJ_NOMBRE,"
    " QXZJ_APELLIDO1, QXZJ_APELLIDO2, QXZJ_FECNAC, QXZJ_SEXO, QXZJ_DOMICILIO, QXZJ_MUNICIPIO, QXZJ_CP,"
    " QXZJ_DESEMBOL, QXZJ_COLEC1, QXZJ_COLEC4, QXZJ_VALIDADO)"
    " VALUES (' 20456781', '00', 'ES', 1, '30999111', 'Q', 'AMAIA', 'ERRASTI', 'ZELAIA', '1970-11-30', 2,"
    " 'CALLE ERROTA 2', '48050', '48360', 7000, 1, 0, 1),"
    " (' 20456781', '00', 'ES', 2, '30999222', 'V', 'ANDONI', 'GARAI', NULL, NULL, 1, NULL, NULL, NULL, 5000, 0, 1, 1);"
    // Contracting project 1 with a contract at date and a later contract.
    "INSERT INTO DBQXILPR (QXZJ_NIF, QXZJ_DISCRIMI, QXZJ_IDPRO, QXZJ_SERV, QXZJ_TIPO, QXZJ_SUBTIPO, QXZJ_ANIO,"
    " QXZJ_NUMEXP, QXZJ_ACCI, QXZJ_DENCOR, QXZJ_DNIRESP, QXZJ_LETRARESP, QXZJ_RESP, QXZJ_DOMRES, QXZJ_MUNRES,"
    " QXZJ_CPRES, QXZJ_IMPPRE, QXZJ_TOTAL, QXZJ_VALIDADO)"
    " VALUES (' 20456781', '00', 1, '9', '12', 'IL', '2004', 0, 'C', 'TALLER DE INSERCIÓN ARRIBE 2003',"
    " '33444555', 'H', 'JOSU LARREA', 'CALLE MAYOR 1', '48020', '48480', 19850.5, 19850.5, 1);"
    "INSERT INTO DBQXILDC (QXZJ_NIF, QXZJ_DISCRIMI, QXZJ_SUBTIPO, QXZJ_IDPRO, QXZJ_IDCON, QXZJ_NOMBRE,"
    " QXZJ_APELLIDO1, QXZJ_SEXO, QXZJ_DNI, QXZJ_DNILTR, QXZJ_FECNAC, QXZJ_TIEMDES, QXZJ_TITACA, QXZJ_TIPCON,"
    " QXZJ_FECINI, QXZJ_OCUPACION, QXZJ_JORNADA, QXZJ_GRUCOT, QXZJ_RETRIBUCION, QXZJ_SALARIO, QXZJ_COSTSS,"
    " QXZJ_NOMPRO, QXZJ_FJUPRO, QXZJ_NIFPRO, QXZJ_LETPRO, QXZJ_RAZPRO, QXZJ_SERV_EP, QXZJ_TIPO_EP,"
    " QXZJ_SUBTIPO_EP, QXZJ_ANIO_EP, QXZJ_NUMEXP_EP, QXZJ_VALIDADO)"
    " VALUES (' 20456781', '00', 'IL', 1, 1, 'IKER', 'SOLOGUREN', 1, '78111222', 'B', '1985-06-15', 420, '03',"
    " '401', '2004-03-15', '960', 2, '10', 19850.5, 15000, 4850.5, 'INSERCIÓN DE JÓVENES 2003', 'G', '48111222',"
    " NULL, 'ASOCIACIÓN GAZTEAK', '9', '12', 'IL', '2003', '27', 1);"
    "INSERT INTO DBQXILCP VALUES (' 20456781', '00', 'IL', 1, 1, '401', '502', 2, '9', 'EX RECLUSA', 12, '48093',"
    " 14400, 'INSERCIÓN DE JÓVENES 2003', 'G', '48111222', NULL, 'ASOCIACIÓN GAZTEAK', NULL, '9', '12', 'IL',"
    " '2003', '27', 1);"
    // Insertion project 2 with participants, expenses and income.
    "INSERT INTO DBQXILPR VALUES (' 20456781', '00', 2, '9', '12', 'IL', '2004', 0, 'I', 'ITINERARIOS DE INSERCIÓN EN EL METAL',"
    " 5, 7, '2004-09-01', '2005-06-30', 600, 'CA', '33444555', 'H', 'JOSU LARREA', 'CALLE MAYOR 1', '48020', '48480',"
    " 20, 4, 'VISITAS A EMPRESAS DEL POLÍGONO', 'TUTORÍAS INDIVIDUALES Y SEGUIMIENTO', '6', 'SIN HOGAR', 6, 50,"
    " 18000, 6000, 2500.75, 800, 27300.75, 5000, 1300.75, 21000, 0, 1);"
    "INSERT INTO DBQXILCO VALUES (' 20456781', '00', 'IL', 2, 'H', '1', 3, 1, 1, 0, 1, 0, 0, 1, 2, 1, 2, 0, 0),"
    " (' 20456781', '00', 'IL', 2, 'H', '3', 2, 0, 0, 1, 1, 0, 1, 0, 1, 0, 1, 1, 0),"
    " (' 20456781', '00', 'IL', 2, 'M', '2', 7, 2, 2, 1, 1, 1, 0, 2, 5, 0, 3, 3, 1);"
    "INSERT INTO DBQXILGC VALUES (' 20456781', '00', 'IL', 2, '1', 1, 'TUTORA DE INSERCIÓN', 20000, 18000),"
    " (' 20456781', '00', 'IL', 2, '3', 2, 'ALQUILER DE AULA', 3000, 2500.75),"
    " (' 20456781', '00', 'IL', 2, '4', 3, 'SEGURO DE ACCIDENTES', 800, 800),"
    " (' 20456781', '00', 'IL', 2, '2', 4, 'ADMINISTRATIVA', 6000, 6000);"
    "INSERT INTO DBQXILGP VALUES (' 20456781', '00', 'IL', 2, 1, 'LEIRE MENDIZABAL', 'TÉCNICA DE EMPLEO', 900, 20, 18000);"
    "INSERT INTO DBQXILIN VALUES (' 20456781', '00', 'IL', 2, 1, 'AYUNTAMIENTO DE ZUBIETXE', 3000),"
    " (' 20456781', '00', 'IL', 2, 2, 'FUNDACIÓN LAN BERRI', 2000);"
    // The empty entity: an insertion project and a stability-line application holding only their keys.
    "INSERT INTO DBQXILPR (QXZJ_NIF, QXZJ_DISCRIMI, QXZJ_IDPRO, QXZJ_SUBTIPO, QXZJ_ACCI) VALUES (' 20456782', '00', 1, 'IL', 'I');"
    "INSERT INTO DBQX80PR (QXZJ_NIF, QXZJ_DISCRIMI, QXZJ_SUBTIPO) VALUES (' 20456782', '00', '80');";


// The two DBQXXKAI rows, 84000 + 6000, make the 90000 of the project, which is split into 27000,
// 54000 and 9000, followed in each case by its share: 30, 60 and 10 per cent. Likewise 41.67 is 5
// out of 12 as a percentage. A new amount has to keep these sums and shares.
const char *kEquipment =
    "INSERT INTO DBQXXKPR VALUES (' 20456781', '00', '4', '12', 'XK', '2004', 0, 1, 'TALLER DE SOLDADURA ROBOTIZADA', 'E',"
    " 'CICLO FORMATIVO DE GRADO MEDIO DE SOLDADURA Y CALDERERÍA', 'DOS CÉLULAS ROBOTIZADAS DE SOLDADURA', '2004-11-30',"
    " 84000, 6000, 90000, 27000, 30, 54000, 60, 9000, 10, 1, 0, 0, 0, 12, 5, 41.67, 150000, 165000, 140000, 150000,"
    " 0, 0, 10000, 15000, 1);"
    "INSERT INTO DBQXXKAI VALUES (' 20456781', '00', '4', '12', 'XK', '2004', 0, 1, 1, 'A', 'CÉLULA ROBOTIZADA ARC-200', 84000),"
    " (' 20456781', '00', '4', '12', 'XK', '2004', 0, 1, 2, 'I', 'MONTAJE Y PUESTA EN MARCHA', 6000);"
    "INSERT INTO DBQXXKF1 VALUES (' 20456781', '00', '4', '12', 'XK', '2004', 0, 1, '09', 24, NULL),"
    " (' 20456781', '00', '4', '12', 'XK', '2004', 0, 1, '99', 6, 'SOLDADURA SUBACUÁTICA');"
    "INSERT INTO DBQXXKF2 VALUES (' 20456781', '00', '4', '12', 'XK', '2004', 0, 1, '13', 5, NULL, 1);"
    "INSERT INTO DBQXXKSC VALUES (' 20456781', '00', '4', '12', 'XK', '2004', 0, 1, 1, '2004', 'FONDO SOCIAL EUROPEO', 12000, 9000);"
    "INSERT INTO DBQXXKEP VALUES (' 20456781', '00', '4', '12', 'XK', '2004', 0, 1, 1, 'A48555444', 'ROBÓTICA ONDARRETA S.A.',"
    " 'UNAI BERASATEGI', 'CESIÓN DE EQUIPOS');";

// The DBQX70HS rows total 80000 + 20000 = 100000, the same sum that project 1 splits into 40000,
// 50000 and 10000 (40, 50 and 10 per cent). Projects 2 and 3 hold just their keys and a name, and
// they take up those ids, so the copied project starts at 4.
const char *kInfrastructure =
    "INSERT INTO DBQX70PR VALUES (' 20456781', '00', '4', '12', '70', '2004', 0, 1, 'AULA TALLER DEL POLÍGONO',"
    " '33444555', 'H', 'JOSU LARREA', 'CALLE MAYOR 1', '48020', '48480', '944111222', '944111223', 'josu@arribe.example',"
    " '2', '21', 'REFORMA DEL AULA TALLER', 'ADECUACIÓN DE 300 M2 PARA FORMACIÓN OCUPACIONAL.', 'POLÍGONO ZUBIETA, 9',"
    " '48101', '48340', 1, 2, 3, 4, 5, 6, 1, '5', 40000, 50000, 10000, 40, 50, 10, 100000, '504.1', 1);"
    "INSERT INTO DBQX70HS VALUES (' 20456781', '00', '70', 1, '2101', 60000, 20000, 80000),"
    " (' 20456781', '00', '70', 1, '2102', 15000, 5000, 20000);"
    "INSERT INTO DBQX70PR (QXPRNIF, QXPRDISCRIMI, QXPRSUBTIPO, QXPRIDPRO, QXPRDESPRO) VALUES (' 20456781', '00', '70', 2, 'MIRADOR DEL PUERTO'),"
    " (' 20456781', '00', '70', 3, 'ALBERGUE DE PEREGRINOS');"
    "INSERT INTO DBQX70OA VALUES (' 20456781', '00', '70', 1, 1, '2003', 'PLAN COMARCAL DE EMPLEO', 12000, 10000);";

// Application 1 fills the QXPR52 columns and sets QXPRHESUBV02; the QXPR51 columns are not named,
// so they keep the table's default. secondCentres turns this round for application 2.
const char *kCentres =
    "INSERT INTO DBQXWQPR (QXPRNIF, QXPRDISCRIMI, QXPRSERV, QXPRTIPO, QXPRSUBTIPO, QXPRANIO, QXPRNUMEXP, QXPRIDPRO,"
    " QXPRSITEMP, QXPRCONS01, QXPRCONS04, QXPRHESUBV02, QXPR52WQN, QXPR52NMO, QXPR52SUP, QXPR52DIR, QXPR52MUN,"
    " QXPR52FFC, QXPR52TRA, QXPR52FTR, QXPR52IMF, QXPRDOC11, QXPRDOC24, QXPRDOC27, QXPRCOMEN, QXPRVALIDADO)"
    " VALUES (' 20456781', '00', '4', '12', 'WQ', '2004', 0, 1, 'E', 1, 1, 1, 'WUQEN DE ERLEIBIDE', 'B-12', 85.5,"
    " 'CALLE ERROTA 8', '48050', '2004-05-03', 9, '2004-06-01', 4350.8, 1, 1, 1, 'TRASLADO POR AMPLIACIÓN.', 1);"
    "INSERT INTO DBQXWQOD VALUES (' 20456781', '00', '4', '12', 'WQ', '2004', 0, 1, 1, 1, 'PLANO DEL NUEVO PABELLÓN');";

// Statements that add copies of the rows `where` selects from `table`: one copy for each n from
// `first` to `last`, with the assignments `set(n)` made on it.
QString copies(const QString &table, const QString &where, int first, int last, const std::function<QString(int)> &set)
{
    // The copy goes through a temporary table because CREATE TABLE AS takes over the columns in
    // their order but not the keys, so ids can be changed freely before the rows go back. The
    // WHERE is evaluated once, here, so rows added later are not copied again. The temp. prefix
    // keeps the DROP away from a table of the database itself, and the whole text has to run on
    // one connection, the only one that sees the temporary table.
    QString s = QStringLiteral("DROP TABLE IF EXISTS temp.copia;CREATE TEMP TABLE copia AS SELECT * FROM %1 WHERE %2;").arg(table, where);
    // Every round updates the same temporary rows, so a column that set(n) assigns keeps its value
    // in the next round unless it is assigned again; each set function therefore names the same
    // columns for every n. When the WHERE matched several rows, all of them receive the same
    // assignments and are inserted together. Passing both values to a single arg call keeps a
    // percent sign inside set(n) from being taken for a marker.
    for (int n = first; n <= last; ++n)
        s += QStringLiteral("UPDATE copia SET %1;INSERT INTO %2 SELECT * FROM copia;").arg(set(n), table);
    // Dropping the table lets the next call in the same batch create it anew with another table's
    // columns.
    return s + QStringLiteral("DROP TABLE temp.copia;");
}

// One round of copies with fixed assignments. It copies every row that matches, so a single call
// can move a whole detail list to a new parent id.
QString copy(const QString &table, const QString &where, const QString &set)
{
    // Capturing set by reference is enough, as copies calls the function before it returns and
    // does not keep it.
    return copies(table, where, 1, 1, [&set](int) { return set; });
}

// Makes a complete SQL text literal, quotes included, so a template must not put quotes around its
// marker: QXPENOMB = %4, but QXPEDNI = '%3' for a bare number.
QString text(const QString &value)
{
    // Doubling each quote keeps it within the literal: O'HARA becomes 'O''HARA'. The work is done
    // on a copy because replace changes the string in place.
    return u'\'' + QString(value).replace(u'\'', QStringLiteral("''")) + u'\'';
}

template <std::size_t N>
QString pick(const std::array<const char *, N> &list, int n)
{
    // The remainder makes the list start over, so n may be larger than the list: with twelve
    // names, n = 12 gives the first again and n = 13 the second. The result is already quoted by
    // text.
    return text(QString::fromUtf8(list[std::size_t(n) % N]));
}

// Where a full name is put together, the lists are indexed directly with n % 12 and n % 10, not
// through pick. Shortening a list without changing those numbers would read past its end.
const std::array<const char *, 12> kNames{"ANE", "BEÑAT", "MAITE", "XABIER", "ITZIAR", "GORKA",
                                          "NAIARA", "ASIER", "ONINTZA", "JULEN", "LOREA", "IÑIGO"};
const std::array<const char *, 10> kSurnames{"ARANA", "BERASALUZE", "ETXANIZ", "GOENAGA", "IBARGUREN",
                                             "LASAGABASTER", "MUGERTZA", "OLAZABAL", "URRESTI", "ZUBIZARRETA"};
// Codes are kept as text, since as a number '01002' would lose its leading zero.
const std::array<const char *, 5> kMunicipalities{"48050", "48101", "20069", "01002", "48093"};
const std::array<const char *, 5> kActivities{"281", "285", "292", "452", "722"};

// The second application of each kind, with detail lists long enough to run over several pages:
// training actions 3 (type 8) and 4 (type 21); contracting project 3 and insertion project 4;
// more contracts and partners in the stability-line and social-economy applications; equipment
// projects 2 (management costs) and 3 (equipment); infrastructure project 4; business-centre
// application 2, an existing company relocated with fact 1.
QString secondTraining()
{
    // The NIF is needed in the condition: the entity ' 20456782' also has an action 1, and without
    // the NIF its nearly empty row would be copied as well.
    const QString action = QStringLiteral("QXACNIF = ' 20456781' AND QXACNRO = 1");
    // Only the number and the title change. The type, dates and totals stay those of action 1,
    // 57340.5 included, whatever the lists added below come to.
    QString s = copy(QStringLiteral("DBQXKWAC"), action,
                     QStringLiteral("QXACNRO = 3, QXACDENOM = 'CALDERERÍA INDUSTRIAL PARA DESEMPLEADOS'"));
    // The source row has QXACVAL '0', so the copy has to set '1' itself.
    s += copy(QStringLiteral("DBQXKWAC"), QStringLiteral("QXACNIF = ' 20456781' AND QXACNRO = 2"),
              QStringLiteral("QXACNRO = 4, QXACDENOM = 'DISEÑO DE UN PLAN DE FORMACIÓN EN SOLDADURA', QXACVAL = '1'"));
    // The configuration rows follow their actions: 1 goes to 3 and 2 goes to 4, in step with the
    // two copies above.
    s += copy(QStringLiteral("DBQXKWCFG"), QStringLiteral("QXCFGNIF = ' 20456781' AND QXCFGIDPRO = 1"), QStringLiteral("QXCFGIDPRO = 3"));
    s += copy(QStringLiteral("DBQXKWCFG"), QStringLiteral("QXCFGNIF = ' 20456781' AND QXCFGIDPRO = 2"), QStringLiteral("QXCFGIDPRO = 4"));
    s += copy(QStringLiteral("DBQXKWRA"), QStringLiteral("QXRANIF = ' 20456781' AND QXRANRO = 1"),
              QStringLiteral("QXRANRO = 3, QXRANOMAPE = 'AMAIA GOENAGA ARANA', QXRADNI = '033445566', QXRALETRA = 'T'"));
    // Fourteen people are made from the first one. The first eight get type 'P' and the other six
    // 'E'. Hours are 10 + n at 40 each, so n = 1 costs 11 x 40 = 440 and n = 14 costs 960;
    // together they make 245 hours and 9800.
    s += copies(QStringLiteral("DBQXKWPE"), QStringLiteral("QXPENIF = ' 20456781' AND QXPENRO = 1 AND QXPENPERS = 1"), 1, 14, [](int n) {
        return QStringLiteral("QXPENRO = 3, QXPENPERS = %1, QXPETIPE = '%2', QXPEDNI = '%3', QXPENOMB = %4, QXPEAPELLS = %5,"
                              " QXPENUMH = %6, QXPEIMPH = 40, QXPECOSHOR = %7")
            .arg(n).arg(n <= 8 ? QStringLiteral("P") : QStringLiteral("E")).arg(16100000 + n * 1013).arg(pick(kNames, n))
            .arg(text(QString::fromUtf8(kSurnames[n % 10]) + u' ' + QString::fromUtf8(kSurnames[(n + 3) % 10])))
            .arg(10 + n).arg((10 + n) * 40);
    });
    // Premises 1 to 3 come from the first sample row and 4 to 6, below, from the second, so both
    // kinds of premises appear under action 3. The ranges must not overlap, because QXLOLOC tells
    // the rows of one action apart.
    s += copies(QStringLiteral("DBQXKWLO"), QStringLiteral("QXLONIF = ' 20456781' AND QXLONRO = 1 AND QXLOLOC = 1"), 1, 3, [](int n) {
        // A marker used twice is replaced in both places by one arg call: n = 2 gives 'POLÍGONO
        // ZUBIETA, 12, PABELLÓN 2'.
        return QStringLiteral("QXLONRO = 3, QXLOLOC = %1, QXLODIRLOC = 'POLÍGONO ZUBIETA, %2, PABELLÓN %1'").arg(n).arg(10 + n);
    });
    s += copies(QStringLiteral("DBQXKWLO"), QStringLiteral("QXLONIF = ' 20456781' AND QXLONRO = 1 AND QXLOLOC = 2"), 4, 6, [](int n) {
        return QStringLiteral("QXLONRO = 3, QXLOLOC = %1, QXLODIRLOC = 'CALLE NAGUSIA %1, BAJO'").arg(n);
    });
    // SQLite does the sum 100 + n, so the ids run from 101 to 130. Every third row is 'O', which
    // makes ten of them against twenty 'P', and the amounts rise from 100 to 3000.
    s += copies(QStringLiteral("DBQXKWEQ"), QStringLiteral("QXEQNIF = ' 20456781' AND QXEQNRO = 1 AND QXEQNEQUI = 1"), 1, 30, [](int n) {
        return QStringLiteral("QXEQNRO = 3, QXEQNEQUI = 100 + %1, QXEQTIPEQ = '%2', QXEQEDESC = 'PUESTO DE SOLDADURA Nº %1',"
                              " QXEQIMPIMP = %3").arg(n).arg(n % 3 ? QStringLiteral("P") : QStringLiteral("O")).arg(100 * n);
    });
    // Forty rows of 50, 100 and so on up to 2000, 41000 in all; different amounts make a missing
    // or repeated row show in a total.
    s += copies(QStringLiteral("DBQXKWGV"), QStringLiteral("QXGVNIF = ' 20456781' AND QXGVNRO = 1 AND QXGVNGV = 1"), 1, 40, [](int n) {
        return QStringLiteral("QXGVNRO = 3, QXGVNGV = %1, QXGVCONCEPTO = 'MATERIAL DE PRÁCTICAS, LOTE %1', QXGVIMPORTE = %2")
            .arg(n).arg(50 * n);
    });
    s += copy(QStringLiteral("DBQXKWVA"), QStringLiteral("QXVANIF = ' 20456781' AND QXVANRO = 1"), QStringLiteral("QXVANRO = 3"));
    // Four rows match here, one for each long text of action 1, and this one call gives them all
    // the number 3. The field name in each row stays as it is and still tells them apart.
    s += copy(QStringLiteral("DBQXKWVAM"), QStringLiteral("QXVANIF = ' 20456781' AND QXVANRO = 1"), QStringLiteral("QXVANRO = 3"));
    s += copies(QStringLiteral("DBQXKWCT"), QStringLiteral("QXCTNIF = ' 20456781' AND QXCTNRO = 1 AND QXCTNREN = 1"), 1, 30, [](int n) {
        // The surname goes inside a literal that is already open, so it is inserted bare, while
        // the values from pick bring their own quotes. For n = 1 the name is 'CENTRO 1 BERASALUZE
        // S.L.' and QXCTCNAE is '2'.
        return QStringLiteral("QXCTNRO = 3, QXCTNREN = %1, QXCTRAZSOC = 'CENTRO %1 %2 S.L.', QXCTMUN = %3, QXCTPC = %4,"
                              " QXCTCNAE = '%5', QXCTNPD = %6")
            .arg(n).arg(QString::fromUtf8(kSurnames[n % 10])).arg(pick(kMunicipalities, n)).arg(pick(kNames, n)).arg(1 + n % 4)
            .arg(pick(kActivities, n));
    });
    s += copy(QStringLiteral("DBQXKWVB"), QStringLiteral("QXVBNIF = ' 20456781' AND QXVBNRO = 2"), QStringLiteral("QXVBNRO = 4"));
    // Both long texts of action 2 move to action 4 in this call, next to the DBQXKWVB row they go
    // with.
    s += copy(QStringLiteral("DBQXKWVBM"), QStringLiteral("QXVBNIF = ' 20456781' AND QXVBNRO = 2"), QStringLiteral("QXVBNRO = 4"));
    return s;
}

// Two ways of growing are used: the stability-line and social-economy applications get more detail
// rows under the application they already have, while the contracting and insertion projects are
// copied to ids 3 and 4 with lists of their own.
QString secondEmployment()
{
    // Numbering starts at 2 because contract 1 comes from the constant, so the application ends
    // with six. The document number changes but the letter column is not set, so 72502222 (n = 2)
    // still carries the 'S' of contract 1 until the letters are recomputed.
    QString s = copies(QStringLiteral("DBQX80DC"), QStringLiteral("QXZJ_NIF = ' 20456781' AND QXZJ_IDCON = 1"), 2, 6, [](int n) {
        return QStringLiteral("QXZJ_IDCON = %1, QXZJ_NOMBRE = %2, QXZJ_APELLIDO1 = %3, QXZJ_DNI = '%4', QXZJ_MUNICIPIO = %5")
            .arg(n).arg(pick(kNames, n)).arg(pick(kSurnames, n)).arg(72500000 + n * 1111).arg(pick(kMunicipalities, n));
    });
    // Partners 1 and 2 are in the constant, so the copies run from 3 to 24. QXZJ_DESEMBOL goes
    // from 1300 to 3400, and whatever is not set here, such as the second surname, repeats partner
    // 1.
    s += copies(QStringLiteral("DBQXESSO"), QStringLiteral("QXZJ_NIF = ' 20456781' AND QXZJ_IDSO = 1"), 3, 24, [](int n) {
        return QStringLiteral("QXZJ_IDSO = %1, QXZJ_NOMBRE = %2, QXZJ_APELLIDO1 = %3, QXZJ_DNI = '%4', QXZJ_DESEMBOL = %5")
            .arg(n).arg(pick(kNames, n)).arg(pick(kSurnames, n)).arg(30900000 + n * 1111).arg(1000 + 100 * n);
    });
    // The empty entity also has a project 1 in this table, so the NIF again keeps its row out of
    // the copy.
    s += copy(QStringLiteral("DBQXILPR"), QStringLiteral("QXZJ_NIF = ' 20456781' AND QXZJ_IDPRO = 1"),
              QStringLiteral("QXZJ_IDPRO = 3, QXZJ_DENCOR = 'TALLER DE INSERCIÓN ARRIBE 2004'"));
    // The nine contracts read from project 1 and are written to project 3. Since the condition
    // names project 1, the rows already added do not become sources.
    s += copies(QStringLiteral("DBQXILDC"), QStringLiteral("QXZJ_NIF = ' 20456781' AND QXZJ_IDPRO = 1 AND QXZJ_IDCON = 1"), 1, 9, [](int n) {
        return QStringLiteral("QXZJ_IDPRO = 3, QXZJ_IDCON = %1, QXZJ_NOMBRE = %2, QXZJ_APELLIDO1 = %3, QXZJ_DNI = '%4'")
            .arg(n).arg(pick(kNames, n)).arg(pick(kSurnames, n)).arg(78100000 + n * 1111);
    });
    // Only the id and the municipality vary; the other columns repeat the single source row.
    s += copies(QStringLiteral("DBQXILCP"), QStringLiteral("QXZJ_NIF = ' 20456781' AND QXZJ_IDPRO = 1 AND QXZJ_IDCON = 1"), 1, 12, [](int n) {
        return QStringLiteral("QXZJ_IDPRO = 3, QXZJ_IDCON = %1, QXZJ_MUNI = %2").arg(n).arg(pick(kMunicipalities, n));
    });
    s += copy(QStringLiteral("DBQXILPR"), QStringLiteral("QXZJ_NIF = ' 20456781' AND QXZJ_IDPRO = 2"),
              QStringLiteral("QXZJ_IDPRO = 4, QXZJ_DENCOR = 'ITINERARIOS DE INSERCIÓN EN LA CONSTRUCCIÓN'"));
    // All three participant rows of project 2 are carried over at once, so project 4 has the same
    // 5 and 7 people as its project row.
    s += copy(QStringLiteral("DBQXILCO"), QStringLiteral("QXZJ_NIF = ' 20456781' AND QXZJ_IDPRO = 2"), QStringLiteral("QXZJ_IDPRO = 4"));
    // The source has four expenses, so the condition picks number 1; otherwise each round would
    // insert four rows with the same QXZJ_IDGASTO. Types go round as 2, 3, 4, 1, and both amount
    // columns take the same 200 x n, since %3 stands in both.
    s += copies(QStringLiteral("DBQXILGC"), QStringLiteral("QXZJ_NIF = ' 20456781' AND QXZJ_IDPRO = 2 AND QXZJ_IDGASTO = 1"), 1, 36, [](int n) {
        return QStringLiteral("QXZJ_IDPRO = 4, QXZJ_IDGASTO = %1, QXZJ_TIPO = '%2', QXZJ_CONCEPTO = 'GASTO DE ITINERARIO %1',"
                              " QXZJ_IMPORTE = %3, QXZJ_IMPIMP = %3").arg(n).arg(1 + n % 4).arg(200 * n);
    });
    // The full name is joined first and quoted afterwards as one text. Hours, rate and cost stay
    // at 900, 20 and 18000 in all thirty rows.
    s += copies(QStringLiteral("DBQXILGP"), QStringLiteral("QXZJ_NIF = ' 20456781' AND QXZJ_IDPRO = 2 AND QXZJ_IDGASTO = 1"), 1, 30, [](int n) {
        return QStringLiteral("QXZJ_IDPRO = 4, QXZJ_IDGASTO = %1, QXZJ_NOMBRE = %2").arg(n)
            .arg(text(QString::fromUtf8(kNames[n % 12]) + u' ' + QString::fromUtf8(kSurnames[n % 10])));
    });
    s += copies(QStringLiteral("DBQXILIN"), QStringLiteral("QXZJ_NIF = ' 20456781' AND QXZJ_IDPRO = 2 AND QXZJ_IDING = 1"), 1, 40, [](int n) {
        return QStringLiteral("QXZJ_IDPRO = 4, QXZJ_IDING = %1, QXZJ_ENTIDAD = 'AYUNTAMIENTO COLABORADOR %1', QXZJ_IMPORTE = %2")
            .arg(n).arg(100 * n);
    });
    return s;
}

QString secondEquipment()
{
    // The same condition serves all the tables copied below, which share these two column names.
    // It always points at project 1, so what project 2 clears does not pass on to project 3.
    const QString project = QStringLiteral("QXPRNIF = ' 20456781' AND QXPRIDPRO = 1");
    // Project 2 keeps the management figures and empties three equipment columns, as a copy would
    // otherwise bring along the values of project 1. The percentage fits its counts: 48 of 120 is
    // 40.
    QString s = copy(QStringLiteral("DBQXXKPR"), project,
                     QStringLiteral("QXPRIDPRO = 2, QXPRDESPRO = 'GESTIÓN DE LOS CENTROS ASOCIADOS', QXPRTISB = 'G', QXPRDEAD = NULL,"
                                    " QXPRDEEL = NULL, QXPRFEDI = NULL, QXPRTOCU = 120, QXPRTCA2 = 48, QXPRPORC = 40"));
    // The project has a single row in this table, so no further condition is needed. The code is
    // padded to two digits, '01' to '18', the form the constant uses, and QXPRANX2 is 1 for odd n
    // and 0 for even n.
    s += copies(QStringLiteral("DBQXXKF2"), project, 1, 18, [](int n) {
        return QStringLiteral("QXPRIDPRO = 2, QXPRIDFA = '%1', QXPRNCUR = %2, QXPRDEOT = NULL, QXPRANX2 = %3")
            .arg(n, 2, 10, QLatin1Char('0')).arg(3 + n % 5).arg(n % 2);
    });
    // The reverse of project 2: the yearly amounts are emptied and the counts and percentage set
    // to 0, while the equipment columns stay as copied.
    s += copy(QStringLiteral("DBQXXKPR"), project,
              QStringLiteral("QXPRIDPRO = 3, QXPRDESPRO = 'LABORATORIO DE AUTOMATISMOS', QXPRINAN = NULL, QXPRINAC = NULL,"
                             " QXPRGAAN = NULL, QXPRGAAC = NULL, QXPRSUAN = NULL, QXPRSUAC = NULL, QXPRTOCU = 0, QXPRTCA2 = 0, QXPRPORC = 0"));
    // Project 1 has the codes '09' and '99' here. Taking both would insert every new code twice,
    // and '99' would also bring its free text along; '09' has none.
    s += copies(QStringLiteral("DBQXXKF1"), project + QStringLiteral(" AND QXPRIDFA = '09'"), 1, 16, [](int n) {
        return QStringLiteral("QXPRIDPRO = 3, QXPRIDFA = '%1', QXPRNALU = %2").arg(n, 2, 10, QLatin1Char('0')).arg(5 + n);
    });
    // Every fourth row is 'I', nine of the thirty-six, and the others are 'A'. Amounts go from
    // 1000 to 36000.
    s += copies(QStringLiteral("DBQXXKAI"), project + QStringLiteral(" AND QXPRIDAI = 1"), 1, 36, [](int n) {
        return QStringLiteral("QXPRIDPRO = 3, QXPRIDAI = %1, QXPRADIN = '%2', QXPRDESC = 'AUTÓMATA PROGRAMABLE, PUESTO %1',"
                              " QXPRIMPO = %3").arg(n).arg(n % 4 ? QStringLiteral("A") : QStringLiteral("I")).arg(1000 * n);
    });
    s += copies(QStringLiteral("DBQXXKSC"), project, 1, 14, [](int n) {
        return QStringLiteral("QXPRIDPRO = 3, QXPRIDSC = %1, QXPRORGA = 'AYUDA COMARCAL %1'").arg(n);
    });
    // Only the id, the company and the contact differ; all twenty rows keep the same tax number
    // and the same text as the source.
    s += copies(QStringLiteral("DBQXXKEP"), project, 1, 20, [](int n) {
        return QStringLiteral("QXPRIDPRO = 3, QXPRIDEP = %1, QXPRENOM = 'AUTOMATISMOS %2 S.A.', QXPRPNOM = %3")
            .arg(n).arg(QString::fromUtf8(kSurnames[n % 10])).arg(pick(kNames, n));
    });
    return s;
}

QString secondInfrastructure()
{
    // Id 4 is the first one free, as the constant already uses 1 to 3.
    QString s = copy(QStringLiteral("DBQX70PR"), QStringLiteral("QXPRNIF = ' 20456781' AND QXPRIDPRO = 1"),
                     QStringLiteral("QXPRIDPRO = 4, QXPRDESPRO = 'CENTRO DE EMPRESAS DEL PUERTO'"));
    // Moves both expense rows together, so project 4 still adds up to the 100000 in its own row.
    s += copy(QStringLiteral("DBQX70HS"), QStringLiteral("QXPRNIF = ' 20456781' AND QXPRIDPRO = 1"), QStringLiteral("QXPRIDPRO = 4"));
    // The second amount is 80 per cent of the first in every row: 1000 and 800 for n = 1, 40000
    // and 32000 for n = 40.
    s += copies(QStringLiteral("DBQX70OA"), QStringLiteral("QXOANIF = ' 20456781' AND QXOAIDPRO = 1 AND QXOAIDOAY = 1"), 1, 40, [](int n) {
        return QStringLiteral("QXOAIDPRO = 4, QXOAIDOAY = %1, QXOAPROG = 'PROGRAMA DE EMPLEO LOCAL %1', QXOAIMP_SOL = %2,"
                              " QXOAIMP_CON = %3").arg(n).arg(1000 * n).arg(800 * n);
    });
    return s;
}

QString secondCentres()
{
    // The QXPR52 values have to be set to NULL one by one because the copy starts with all of
    // application 1; one left out would make the application look like both cases at once. The two
    // QXPRHESUBV flags swap for the same reason, and the QXPRDOC flags are changed along with
    // them.
    QString s = copy(QStringLiteral("DBQXWQPR"), QStringLiteral("QXPRNIF = ' 20456781' AND QXPRIDPRO = 1"),
                     QStringLiteral("QXPRIDPRO = 2, QXPRHESUBV01 = 1, QXPRHESUBV02 = 0, QXPR52WQN = NULL, QXPR52NMO = NULL,"
                                    " QXPR52SUP = NULL, QXPR52DIR = NULL, QXPR52MUN = NULL, QXPR52FFC = NULL, QXPR52TRA = NULL,"
                                    " QXPR52FTR = NULL, QXPR52IMF = NULL, QXPRDOC24 = 0, QXPRDOC27 = 0,"
                                    " QXPR51WQN = 'WUQEN DE NABARRIZ', QXPR51NMO = 'A-3', QXPR51SUP = 120, QXPR51TRA = 6,"
                                    " QXPR51VOL = 350000, QXPR51FFC = '2004-02-02', QXPR51IMF = 5100, QXPRDOC21 = 1, QXPRDOC22 = 1"));
    // The number goes in twice, plain as the id and padded in the text: n = 7 gives id 7 and
    // 'ANEXO 07 DE LA MEMORIA'.
    s += copies(QStringLiteral("DBQXWQOD"), QStringLiteral("QXODNIF = ' 20456781' AND QXODIDPRO = 1 AND QXODIDDOC = 1"), 1, 45, [](int n) {
        return QStringLiteral("QXODIDPRO = 2, QXODIDDOC = %1, QXODDES = 'ANEXO %2 DE LA MEMORIA'")
            .arg(n).arg(n, 2, 10, QLatin1Char('0'));
    });
    return s;
}

// One database's statements in one transaction, so that the many rows are written at once.
bool write(const ProgramFolder &pf, const QString &key, const QString &statements)
{
    // The semicolon before COMMIT ends the last statement even when the text does not, so COMMIT
    // cannot run into it.
    return pf.sql(key, QStringLiteral("BEGIN;") + statements + QStringLiteral(";COMMIT;"));
}

} // namespace

// Expects a folder without these rows: the inserts are plain, so a second call would try to add
// the same keys again. BASAX receives nothing.
bool writeSampleApplications(const ProgramFolder &pf)
{
    // The first database that fails stops the chain and gives false; those before it keep their
    // rows, as each has its own transaction. fromUtf8 is needed for the accented letters and the Ñ
    // in the constants.
    return write(pf, QStringLiteral("BASGEN"), QString::fromUtf8(kGeneral))
        && write(pf, QStringLiteral("BASKW"), QString::fromUtf8(kTraining) + secondTraining())
        && write(pf, QStringLiteral("BASZJ"), QString::fromUtf8(kEmployment) + secondEmployment())
        && write(pf, QStringLiteral("BASXK"), QString::fromUtf8(kEquipment) + secondEquipment())
        && write(pf, QStringLiteral("BASJZ"), QString::fromUtf8(kInfrastructure) + secondInfrastructure())
        && write(pf, QStringLiteral("BASWQ"), QString::fromUtf8(kCentres) + secondCentres());
}

// Gives the control letter of a Spanish DNI or NIE number, or an empty string when the text is not
// such a number. It expects the number without its letter: '16012345-T' gives an empty result.
QString letraDni(QString dni)
{
    dni = dni.trimmed().toUpper();
    static const QString extranjero = QStringLiteral("XYZ");
    // A foreigner's number counts its first letter as a digit, X as 0, Y as 1 and Z as 2, so
    // X1234567 is worked out as 01234567.
    if (!dni.isEmpty() && extranjero.contains(dni[0]))
        dni[0] = QChar(char16_t(u'0' + extranjero.indexOf(dni[0])));
    static const QRegularExpression cifras(QStringLiteral("^[0-9]{1,9}$"));
    // Empty texts and company numbers such as A48555444 stop here. The limit of nine digits admits
    // the zero-padded numbers of the samples, whose value the zeros do not change, and keeps the
    // conversion below from overflowing.
    if (!cifras.match(dni).hasMatch())
        return {};
    // The remainder is between 0 and 22 and picks the letter by position: 1234567 leaves 19, which
    // is L.
    return QStringLiteral("TRWAGMYFPDXBNJZSQVHLCKET").at(int(dni.toLongLong() % 23));
}

// Finds the columns by their names and not from a fixed list, so a table added to one of these
// databases is covered as long as its letter column comes right after its number column. Returns
// false when a database did not open or an update failed, but goes on with the rest in both cases.
bool fixSampleDocumentLetters(const ProgramFolder &pf)
{
    bool ok = true;
    for (const char *clave : {"BASGEN", "BASKW", "BASZJ", "BASXK", "BASJZ", "BASWQ"}) {
        // A fresh name for each connection, because addDatabase replaces an existing connection of
        // the same name, which could be one the test is using.
        const QString conexion = QUuid::createUuid().toString();
        {
            QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conexion);
            d.setDatabaseName(pf.base(QString::fromLatin1(clave)));
            // open stands before the && so that it is called even after an earlier failure; the
            // other way round, one failure would skip the remaining databases.
            ok = d.open() && ok;
            QSqlQuery tablas(d);
            tablas.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
            // The names are read to the end first, so the updates further down do not run while
            // this query is still going through the schema.
            QStringList nombres;
            while (tablas.next())
                nombres << tablas.value(0).toString();
            for (const QString &tabla : nombres) {
                QSqlQuery info(d);
                // Each row of table_info describes one column, in table order, with the name in
                // field 1. That order is what makes the search for neighbouring columns possible.
                info.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(tabla));
                QStringList columnas;
                while (info.next())
                    columnas << info.value(1).toString();
                // Stops one short of the end because each column is looked at together with the
                // next; a table with one column, or none read, is passed over.
                for (int i = 0; i + 1 < columnas.size(); ++i) {
                    const QString &dni = columnas[i], &letra = columnas[i + 1];
                    // A pair is a name with DNI followed by one with LET or LTR, such as QXRADNI
                    // and QXRALETRA or QXZJ_DNI and QXZJ_DNILTR. Both tests are needed, since many
                    // names hold only one of the parts.
                    if (!dni.contains(QLatin1String("DNI"), Qt::CaseInsensitive)
                        || !(letra.contains(QLatin1String("LET"), Qt::CaseInsensitive)
                             || letra.contains(QLatin1String("LTR"), Qt::CaseInsensitive)))
                        continue;
                    QSqlQuery filas(d);
                    // rowid identifies the row in any ordinary SQLite table, so the update needs
                    // no knowledge of each table's key.
                    filas.exec(QStringLiteral("SELECT rowid, \"%1\", \"%2\" FROM \"%3\"").arg(dni, letra, tabla));
                    while (filas.next()) {
                        // The hand-written rows are corrected too: 16012345 leaves 21 when divided
                        // by 23, so the letter stored as 'T' becomes 'K'.
                        const QString buena = letraDni(filas.value(1).toString());
                        // A number without a computable letter keeps what it has, and a matching
                        // letter is not written again. A NULL letter reads as empty, so it is
                        // filled in when the number is valid.
                        if (buena.isEmpty() || buena == filas.value(2).toString())
                            continue;
                        QSqlQuery cambio(d);
                        // Table and column names cannot be bound as parameters, so they go into
                        // the text in double quotes; the letter and the rowid are bound.
                        cambio.prepare(QStringLiteral("UPDATE \"%1\" SET \"%2\" = ? WHERE rowid = ?").arg(tabla, letra));
                        cambio.addBindValue(buena);
                        cambio.addBindValue(filas.value(0));
                        // exec comes first for the same reason as open above: an earlier failure
                        // must not keep the later rows from being updated.
                        ok = cambio.exec() && ok;
                    }
                }
            }
            d.close();
        }
        // Qt wants no database or query object left on a connection when it is removed. The inner
        // block has destroyed d and its queries by now, which is why it cannot be merged into the
        // loop body.
        QSqlDatabase::removeDatabase(conexion);
    }
    return ok;
}

} // namespace qxtest
