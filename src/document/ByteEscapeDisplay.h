#pragma once

class TextBox;

// Shows each byte escape of a document (a byte its file's encoding could not
// read) as its hexadecimal value in a box, as the editor shows other
// invisible characters. escapeBase 0 shows every block as plain characters
// again.
void showByteEscapes(TextBox &textBox, char16_t escapeBase);
