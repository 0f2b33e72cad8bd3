-- Infrastructure database: projects, their eligible items, other aid and the classification of actions.

-- One row per project.
CREATE TABLE DBQX70PR (
  QXPRNIF TEXT COLLATE NOCASE NOT NULL,
  QXPRDISCRIMI TEXT COLLATE NOCASE NOT NULL,
  QXPRSERV TEXT COLLATE NOCASE,
  QXPRTIPO TEXT COLLATE NOCASE,
  QXPRSUBTIPO TEXT COLLATE NOCASE,
  QXPRANIO TEXT COLLATE NOCASE,
  QXPRNUMEXP INTEGER,
  QXPRIDPRO INTEGER NOT NULL,
  QXPRDESPRO TEXT COLLATE NOCASE,
  QXPRDNIRESP TEXT COLLATE NOCASE,
  QXPRLETRARESP TEXT COLLATE NOCASE,
  QXPRRESP TEXT COLLATE NOCASE,
  QXPRDOMRES TEXT COLLATE NOCASE,
  QXPRMUNRES TEXT COLLATE NOCASE,
  QXPRCPRES TEXT COLLATE NOCASE,
  QXPRTFNORES TEXT COLLATE NOCASE,
  QXPRFAXRES TEXT COLLATE NOCASE,
  QXPRMAILRES TEXT COLLATE NOCASE,
  QXPRTIPOACTUACION TEXT COLLATE NOCASE,
  QXPRCATEGORIA TEXT COLLATE NOCASE,
  QXPRACTUA_TXT TEXT COLLATE NOCASE,
  QXPRACTUA_DESC TEXT COLLATE NOCASE,
  QXPRACTUA_DOMI TEXT COLLATE NOCASE,
  QXPRACTUA_MUNI TEXT COLLATE NOCASE,
  QXPRACTUA_CPOS TEXT COLLATE NOCASE,
  QXPREDIS_H INTEGER,
  QXPREDIS_M INTEGER,
  QXPRPDIR_H INTEGER,
  QXPRPDIR_M INTEGER,
  QXPRPIND_H INTEGER,
  QXPRPIND_M INTEGER,
  QXPRBONI BOOLEAN NOT NULL DEFAULT 0,
  QXPRFFIN TEXT COLLATE NOCASE,
  QXPRFINAN_MUNI DOUBLE,
  QXPRFINAN_ORB DOUBLE,
  QXPRFINAN_OTROS DOUBLE,
  QXPRFINAN_MUNI_POR DOUBLE,
  QXPRFINAN_ORB_POR DOUBLE,
  QXPRFINAN_OTROS_POR DOUBLE,
  QXPRIMPHS DOUBLE,
  QXPREPIGRAFE TEXT COLLATE NOCASE,
  QXPRVALIDADO BOOLEAN NOT NULL DEFAULT 0,
  PRIMARY KEY (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO)
);
-- Eligible items of a project, at most one of each classification code.
CREATE TABLE DBQX70HS (
  QXPRNIF TEXT COLLATE NOCASE NOT NULL,
  QXPRDISCRIMI TEXT COLLATE NOCASE NOT NULL,
  QXPRSUBTIPO TEXT COLLATE NOCASE,
  QXPRIDPRO INTEGER NOT NULL,
  QXPRIDHS TEXT COLLATE NOCASE NOT NULL,
  QXPRIMP2004 DOUBLE,
  QXPRIMP2005 DOUBLE,
  QXPRIMPTOTAL DOUBLE,
  PRIMARY KEY (QXPRNIF, QXPRDISCRIMI, QXPRIDPRO, QXPRIDHS)
);

-- Other aid applied for or obtained for the same project. The year is kept as typed; the amounts
-- as numbers.
CREATE TABLE DBQX70OA (
  QXOANIF TEXT COLLATE NOCASE NOT NULL,
  QXOADISCRIMI TEXT COLLATE NOCASE NOT NULL,
  QXOASUBTIPO TEXT COLLATE NOCASE,
  QXOAIDPRO INTEGER NOT NULL,
  QXOAIDOAY INTEGER NOT NULL,
  QXOAANIO TEXT COLLATE NOCASE,
  QXOAPROG TEXT COLLATE NOCASE,
  QXOAIMP_SOL DOUBLE,
  QXOAIMP_CON DOUBLE,
  PRIMARY KEY (QXOANIF, QXOADISCRIMI, QXOAIDPRO, QXOAIDOAY)
);

-- Classification of actions (read only): types (NIVEL2 and NIVEL3 '0', CODCLAS = NIVEL1),
-- categories (NIVEL3 '0', CODCLAS = NIVEL1 NIVEL2) and item classes, with the percentage of an
-- item's total that can be subsidised. Sample data, to be replaced by the administration's table.
CREATE TABLE Tabla_Clasificacion_Accion (
  CODCLAS TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
  NIVEL1 TEXT COLLATE NOCASE,
  NIVEL2 TEXT COLLATE NOCASE,
  NIVEL3 TEXT COLLATE NOCASE,
  DESC_CAS TEXT COLLATE NOCASE,
  DESC_EUS TEXT COLLATE NOCASE,
  PORCENTAJE DOUBLE
);
INSERT INTO Tabla_Clasificacion_Accion VALUES ('1', '1', '0', '0', 'Infraestructuras turísticas', 'Turismo azpiegiturak', 0);
INSERT INTO Tabla_Clasificacion_Accion VALUES ('11', '1', '1', '0', 'Alojamientos y albergues', 'Ostatuak eta aterpetxeak', 0);
INSERT INTO Tabla_Clasificacion_Accion VALUES ('1101', '1', '1', '01', 'Obra civil', 'Obra zibila', 50);
INSERT INTO Tabla_Clasificacion_Accion VALUES ('1102', '1', '1', '02', 'Equipamiento', 'Ekipamendua', 40);
INSERT INTO Tabla_Clasificacion_Accion VALUES ('12', '1', '2', '0', 'Rutas y senderos', 'Ibilbideak eta bidezidorrak', 0);
INSERT INTO Tabla_Clasificacion_Accion VALUES ('1201', '1', '2', '01', 'Señalización', 'Seinaleztapena', 60);
INSERT INTO Tabla_Clasificacion_Accion VALUES ('1202', '1', '2', '02', 'Acondicionamiento de accesos', 'Sarbideen egokitzapena', 50);
INSERT INTO Tabla_Clasificacion_Accion VALUES ('2', '2', '0', '0', 'Infraestructuras de formación y empleo', 'Prestakuntza eta enplegu azpiegiturak', 0);
INSERT INTO Tabla_Clasificacion_Accion VALUES ('21', '2', '1', '0', 'Centros de formación', 'Prestakuntza zentroak', 0);
INSERT INTO Tabla_Clasificacion_Accion VALUES ('2101', '2', '1', '01', 'Obras de reforma', 'Berrikuntza obrak', 50);
INSERT INTO Tabla_Clasificacion_Accion VALUES ('2102', '2', '1', '02', 'Mobiliario y equipos', 'Altzariak eta ekipoak', 40);
INSERT INTO Tabla_Clasificacion_Accion VALUES ('22', '2', '2', '0', 'Viveros de empresas', 'Enpresa mintegiak', 0);
INSERT INTO Tabla_Clasificacion_Accion VALUES ('2201', '2', '2', '01', 'Obras de adecuación', 'Egokitzapen obrak', 50);
INSERT INTO Tabla_Clasificacion_Accion VALUES ('2202', '2', '2', '02', 'Equipamiento informático', 'Ekipamendu informatikoa', 40);
