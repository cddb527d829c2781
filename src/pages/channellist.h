#pragma once

class QComboBox;
struct TRunValues;

// The head-to-head channel list: "Auto" (0), then the channels the adapter reported at login for
// the band (1 = 5 GHz, else 2.4 GHz) up to the table's end mark; "Auto" is selected.
void FillChannelList(QComboBox* combo, const TRunValues& run, int band);

// The value of the selected item; 0 when nothing is selected.
int SelectedValue(const QComboBox* combo);
