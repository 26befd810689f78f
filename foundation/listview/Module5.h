#pragma once

class ListView;

// Fits every column of a list to its header text (with room for two blanks) and
// to its widest cell. Every list loader calls it after filling its list.
void SUTUNLARI_SIGDIR(ListView& liste);
