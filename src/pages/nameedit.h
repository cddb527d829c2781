#pragma once

class QLineEdit;

// An edit for a name that goes on the wire (SSID, device name): it takes no input that would make
// the name longer than its field's bytes in UTF-8, whatever the characters. A name set from
// outside that is longer already (a Latin-1 record's name) can still be edited down.
void LimitToNameBytes(QLineEdit* edit);
