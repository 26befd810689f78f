-- The login row. admin_pass is left empty here: the build stores the hash of
-- the initial login password (the hint on the login window names it).
insert into ADMIN (admin_kod, admin_pass) values ('999', null);
