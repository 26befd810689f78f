-- The banks a Turkish business meets; delivered banks cannot be deleted (banka_durum '1').
-- Their logos are drawn by the build (banka_logo left empty here).
insert into BANKALAR (banka_ad, banka_durum, tarih_saat) values
  ('AKBANK', '1', ''),
  ('ALBARAKA TÜRK', '1', ''),
  ('ALTERNATİFBANK', '1', ''),
  ('ANADOLUBANK', '1', ''),
  ('BURGAN BANK', '1', ''),
  ('DENİZBANK', '1', ''),
  ('EMLAK KATILIM', '1', ''),
  ('FİBABANKA', '1', ''),
  ('GARANTİ BBVA', '1', ''),
  ('HALKBANK', '1', ''),
  ('HSBC', '1', ''),
  ('ING BANK', '1', ''),
  ('KUVEYT TÜRK', '1', ''),
  ('ODEABANK', '1', ''),
  ('QNB', '1', ''),
  ('ŞEKERBANK', '1', ''),
  ('TEB', '1', ''),
  ('TÜRKİYE FİNANS', '1', ''),
  ('TÜRKİYE İŞ BANKASI', '1', ''),
  ('VAKIF KATILIM', '1', ''),
  ('VAKIFBANK', '1', ''),
  ('YAPI KREDİ', '1', ''),
  ('ZİRAAT BANKASI', '1', ''),
  ('ZİRAAT KATILIM', '1', '');

-- Cheque statuses. durum_renk is 0x00BBGGRR as a decimal number;
-- durum_hatirlatilsin '1' puts the cheques of that status into the three-day reminder.
insert into CEK_DURUM (durum_ad, durum_renk, durum_hatirlatilsin) values
  ('PORTFÖYDE', '0', '1'),             -- black
  ('TAHSİLE VERİLDİ', '16711680', '1'), -- blue
  ('ÖDENECEK', '36095', '1'),          -- orange
  ('CİRO EDİLDİ', '8388736', '0'),     -- purple
  ('TAHSİL EDİLDİ', '32768', '0'),     -- green
  ('ÖDENDİ', '32768', '0'),            -- green
  ('KARŞILIKSIZ', '255', '0'),         -- red
  ('İADE EDİLDİ', '8421504', '0');     -- grey

-- A few branch names to complete from; the program learns the others.
insert into SUBELER (sube_ad) values
  ('MERKEZ'), ('ÇARŞI'), ('SANAYİ'), ('TİCARİ'), ('ORGANİZE SANAYİ');
