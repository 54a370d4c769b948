#include "net/ChatBox.h"

ChatBox::~ChatBox()
{
    if (!bannedWords) return;
    for (int i = 0; i < bannedWordCount; ++i) delete[] bannedWords[i];
    delete[] bannedWords;
}
