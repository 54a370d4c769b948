// The chat history and typing line of the menu and match states.
#pragma once

class ChatBox {
public:
    ChatBox() = default;
    ~ChatBox();
    ChatBox(const ChatBox&) = delete;
    ChatBox& operator=(const ChatBox&) = delete;

    char** bannedWords = nullptr;  // loaded by Init; null until then
    int bannedWordCount = 0;
};
