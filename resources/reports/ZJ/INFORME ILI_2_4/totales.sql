SELECT coalesce(sum(QXZJ_PART), 0) AS T_PART,
       coalesce(sum(QXZJ_DESE_6), 0) AS T_DESE_6,
       coalesce(sum(QXZJ_DESE_612), 0) AS T_DESE_612,
       coalesce(sum(QXZJ_DESE_1224), 0) AS T_DESE_1224,
       coalesce(sum(QXZJ_DESE_24), 0) AS T_DESE_24,
       coalesce(sum(QXZJ_DESE_0), 0) AS T_DESE_0,
       coalesce(sum(QXZJ_DISCA), 0) AS T_DISCA,
       coalesce(sum(QXZJ_EXCLU), 0) AS T_EXCLU,
       coalesce(sum(QXZJ_RESTO), 0) AS T_RESTO,
       coalesce(sum(QXZJ_EST_I), 0) AS T_EST_I,
       coalesce(sum(QXZJ_EST_II), 0) AS T_EST_II,
       coalesce(sum(QXZJ_EST_III), 0) AS T_EST_III,
       coalesce(sum(QXZJ_EST_IV), 0) AS T_EST_IV
FROM DBQXILCO
WHERE QXZJ_NIF = :QXZJ_NIF AND QXZJ_DISCRIMI = :QXZJ_DISCRIMI AND QXZJ_SUBTIPO = :QXZJ_SUBTIPO AND QXZJ_IDPRO = :QXZJ_IDPRO
