-- The name of the firm that uses the program, shown on the main window.
insert into FIRMA_ADI (firma) values ('ÖRNEK TİCARET LTD. ŞTİ.');
