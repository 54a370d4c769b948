/*
 * Builds the menu's shared resources and first screen, then turns each frame's input into a box
 * answer, a screen change or a step of a fade. Update keeps a fixed order: session messages,
 * input, message box, chat, queued screen, current screen, fade and last the drawing. A fade works
 * on paired data, with title letters, leaves and help lines held for both the current and the
 * incoming screen, and its end moves the incoming set into the current place. Exactly -1 in
 * fadeTime or boxFadeTime means that no fade runs. Init must come before Update, and Exit takes
 * down what both have made.
 */
#include "frontend/GameStateMenu.h"

#include "frontend/framework/ScreenRegistry.h"
#include "frontend/screens/EndLoghi.h"
#include "frontend/screens/MainMenu.h"
#include "frontend/screens/SelectControllers.h"
#include "frontend/screens/SelectPitch.h"
#include "frontend/screens/SelectTeam.h"
#include "frontend/screens/SelectTraining.h"
#include "frontend/session/NetStageFollower.h"
#include "frontend/loading/GameLoading.h"
#include "frontend/texts/MenuTextKeys.h"
#include "graphics/camera/Camera.h"
#include "graphics/text/Font.h"
#include "graphics/textures/TextureManager.h"
#include "graphics/ui/Button.h"
#include "graphics/ui/FrameBox.h"
#include "graphics/ui/TitleAnim.h"
#include "shell/input/Controllers.h"
#include "shell/ini/LanguageIni.h"
#include "shell/session/NetRole.h"
#include "shell/settings/GameOptions.h"
#include "shell/settings/MatchSetup.h"
#include "shell/sound/Sound.h"
#include "shell/sound/SoundDevice.h"
#include "shell/sound/UiSounds.h"
#include "world/venue/sea/Sea.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace {

constexpr uint8_t kWhite = 250;
constexpr int kAxisThreshold = 128;

// Covers the whole view, since the menu draws with identity matrices and so x and y run from -1 to
// 1. The vertices are in triangle strip order, with texture v = 0 at the top edge.
void SetBackgroundQuad(VertexT2fV3f (&quad)[4])
{
    quad[0] = {0, 0, -1, 1, 0};
    quad[1] = {0, 1, -1, -1, 0};
    quad[2] = {1, 0, 1, 1, 0};
    quad[3] = {1, 1, 1, -1, 0};
}

// Leaf row: quad 1 over pixels 0..69, quad 2 over 69..69 + w repeating every 33
// pixels, quad 3 over 68 + w..207 + w; all between pixels 5 and 74 from the top.
void SetLeafRow(VertexT2fV3f* row, float w)
{
    const float top = 0.9791667f, bottom = 0.6916667f;
    const float spans[3][2] = {{0, 69}, {69, 69 + w}, {68 + w, 207 + w}};
    const float uRight[3] = {1, w / 33.0f, 1};
    for (int q = 0; q < 3; ++q) {
        // Pixels of a 640 wide screen become -1 to 1: pixel 69 gives 69 / 320 - 1 = -0.784. The
        // middle quad's u runs to w / 33, so w = 132 shows its picture four times.
        const float x0 = spans[q][0] / 320.0f - 1, x1 = spans[q][1] / 320.0f - 1;
        row[4 * q + 0] = {0, 0, x0, top, 0};
        row[4 * q + 1] = {0, 1, x0, bottom, 0};
        row[4 * q + 2] = {uRight[q], 0, x1, top, 0};
        row[4 * q + 3] = {uRight[q], 1, x1, bottom, 0};
    }
}

// The row points into the screen's own helpLines, so it must be set again before it is drawn once
// that screen is deleted. An empty line, or no screen at all, gives a null text.
void SetHelpTexts(TextObject* row, const MenuBase* screen)
{
    static const float kX[4] = {10, 200, 420, 520};
    for (int i = 0; i < 4; ++i) {
        TextObject& text = row[i];
        text.text = screen && screen->helpLines[i][0] ? screen->helpLines[i] : nullptr;
        text.x = kX[i];
        text.y = 8;
        text.size = 16;
        text.spacing = 0;
        text.colour = {kWhite, kWhite, kWhite, 255};
        text.align = kAlignLeft;
        text.outline = 0;
    }
}

GameStateMenu* g_RunningMenu = nullptr;

}  // namespace

GameStateMenu* RunningMenuState() { return g_RunningMenu; }

GameStateMenu::GameStateMenu() = default;

GameStateMenu::~GameStateMenu()
{
    // Cleared only if it still points here, so that a menu state which has registered itself in
    // the meantime stays registered.
    if (g_RunningMenu == this) g_RunningMenu = nullptr;
    ClearNetPlayHooks(&GetNetStageFollower());
}

MenuBase* GameStateMenu::CreateFirstMenu()
{
    MenuBase* screen = nullptr;
    bool decided = false;
    if (g_NetRole == kNetRoleHost || g_NetRole == kNetRoleClient) {
        decided = true;
        switch (g_ResumeMenu) {
        case kNetMenuTeam: screen = new SelectTeam; break;
        case kNetMenuPitch: screen = new SelectPitch; break;
        case kNetMenuControllers: screen = new SelectControllers; break;
        case kNetMenuLoading: screen = new GameLoading; break;
        // These two keep decided true without a screen, so they end at the main menu and the
        // competition is not asked. A value outside the list clears decided and the choice falls
        // through to the competition.
        case kNetMenuMatch:
        case kNetMenuNone: break;
        default: decided = false; break;
        }
    }
    if (!decided) {
        switch (RunningCompetitionKind()) {
        // At -1 the state that was just left decides, and with neither of the two named ones the
        // main menu opens.
        case -1:
            if (g_PreviousStateId == kStateLoghi)
                screen = new EndLoghi;
            else if (g_PreviousStateId == kStateTraining)
                screen = new SelectTraining;
            else
                screen = new MainMenu;
            break;
        case 0:
        case 2:
        case 3: screen = CreateRegisteredScreen(ScreenId::KnockoutMenu); break;
        case 1:
            screen =
                CreateRegisteredScreen(CompetitionInFinalPhase() ? ScreenId::KnockoutMenu : ScreenId::ChampionshipDay);
            break;
        case 4:
            screen =
                CreateRegisteredScreen(CompetitionInFinalPhase() ? ScreenId::OlympicFinalMenu : ScreenId::OlympicDay);
            break;
        case 5: screen = CreateRegisteredScreen(ScreenId::OlympicFinalMenu); break;
        default: break;
        }
    }
    // Nothing fits (a session between its stages, a competition whose screens are not
    // built): the main menu is always a way on.
    return screen ? screen : new MainMenu;
}

void GameStateMenu::Init()
{
    // Registered before the first screen is made, so that RunningMenuState already answers while
    // that screen initialises.
    g_RunningMenu = this;
    SetNetPlayHooks(&GetNetStageFollower());
    g_ResumeMenu = kNetMenuNone;
    boxActive = 0;
    boxFadeTime = -1.0f;
    queued = nullptr;
    id = kStateMenu;
    camera = new Camera;
    g_CurrentCamera = camera;
    camera->Init();
    glClearColor(0, 0, 0, 1);
    g_TextureManager.folderCount = 1;
    g_TextureManager.SetFolder(0, "font\\");
    font = new Font;
    font->Load("font\\txt1.qfn");
    titleAnims = nullptr;
    incoming = nullptr;
    // The font must be loaded by now because the screen's Init receives it. InitTitle comes after
    // current is set, as it compares the screen with current to choose leaf row 0.
    current = CreateFirstMenu();
    current->Init(font, g_LanguageIni);
    InitTitle(current, &titleAnims);
    SetHelpTexts(helpTexts[0], current);
    SetHelpTexts(helpTexts[1], nullptr);
    fadeTime = -1.0f;
    // The first screen may have left any folder set: the backdrop's is set here.
    g_TextureManager.folderCount = 1;
    g_TextureManager.SetFolder(0, "textures\\");
    background = g_TextureManager.Get("background", nullptr, false);
    leaves[0] = g_TextureManager.Get("leaf01", nullptr, false);
    leaves[1] = g_TextureManager.Get("leaf02", nullptr, false);
    leaves[2] = g_TextureManager.Get("leaf03", nullptr, false);
    logo = g_TextureManager.Get("QWL", nullptr, false);
    SetBackgroundQuad(backgroundQuad);
    if (!titleAnims || current->title[0] == 0) SetLeafRow(leafQuads[0], 0);
    SetLeafRow(leafQuads[1], 0);
    const float logoX0 = -0.06875f, logoX1 = 0.9875f, logoTop = 0.8666667f, logoBottom = -0.5416667f;
    logoQuad[0] = {0, 0, logoX0, logoTop, 0};
    logoQuad[1] = {0, 1, logoX0, logoBottom, 0};
    logoQuad[2] = {1, 0, logoX1, logoTop, 0};
    logoQuad[3] = {1, 1, logoX1, logoBottom, 0};
    // On a 480 high screen these rows lie 75, 112, 350 and 387 pixels from the top. All alphas
    // start at 0, and DrawBackdrop raises only those of the two middle rows, so the band fades out
    // towards both ends.
    const float bandRows[4] = {0.6875f, 0.5333333f, -0.4583333f, -0.6125f};
    for (int row = 0; row < 4; ++row) {
        // Right before left on each row keeps the strip's triangles facing the viewer.
        band[2 * row] = {100, 170, 48, 0, 0.0375f, bandRows[row], 0};
        band[2 * row + 1] = {100, 170, 48, 0, -0.0375f, bandRows[row], 0};
    }
    // Without a device both pointers stay null, and UpdateMusic returns before it touches them.
    if (g_SoundDevice.available) {
        menuMusic = new Sound;
        creditsMusic = new Sound;
    }
    musicLoaded = false;
    // The menu is painted back to front: with depth writes off and each depth test passing, the
    // drawing order alone decides what covers what. The identity matrices let the quads above be
    // given straight in the -1 to 1 range.
    glDisable(GL_LIGHTING);
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_ALWAYS);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_BLEND);
    chatBox.Init();
    speakers[0] = 0;
    speakerCount = 0;
    g_TextureManager.folderCount = 2;
    g_TextureManager.SetFolder(0, "Palazzetti\\Textures\\");
    g_TextureManager.SetFolder(1, "Textures\\");
    sea = new Sea;
    sea->Init(nullptr);
    // The value is lowered to 10 and saved along with the notice, so the next entry does not show
    // it again unless something sets 11 anew. The box needs the font loaded above for its buttons.
    if (g_GameOptions.nMatch == 11) {
        g_GameOptions.nMatch = 10;
        ShowMessageBox(kMainMenuSection, "NEWSUIT1", "NEWSUIT2", kBoxOk);
        SaveGameOptions();
    }
}

// Stores only the pointer, so it returns at once; Update starts the fade on a later pass. The menu
// owns the screen from here on and deletes it in Exit if it was never taken up.
void GameStateMenu::SetNextMenu(MenuBase* screen)
{
    std::lock_guard<std::mutex> hold(queueLock);
    queued = screen;
}

void GameStateMenu::InitTitle(MenuBase* screen, TitleAnim** animations)
{
    // The pointer must be null or hold an array from an earlier call, as it is freed here. An
    // empty title leaves it null, which AnimateTitle accepts.
    delete[] * animations;
    *animations = nullptr;
    // The array is sized by the title's length now, and drawing walks it by the title's length
    // then, so a title must not grow without another call.
    const size_t letters = strlen(screen->title);
    if (letters > 0) {
        *animations = new TitleAnim[letters];
        for (size_t i = 0; i < letters; ++i) (*animations)[i].Init();
    }
    const int row = screen == current ? 0 : 1;
    // The text starts at pixel 30 and the left leaf ends at 69, so w is what the middle leaf has
    // to span. It is cut to whole repeats of 33: a text 200 wide gives 161, less the remainder 29,
    // so 132. A text shorter than 39 gives 0, and the end leaves meet.
    float w = (font ? font->TextWidth(screen->title, 38) : 0) + 30 - 69;
    if (w > 0)
        w -= std::fmod(w, 33.0f);
    else
        w = 0;
    SetLeafRow(leafQuads[row], w);
}

void GameStateMenu::ShowMessageBox(const char* section, const char* upperKey, const char* lowerKey, int mode)
{
    char upper[kMessageLineSize], lower[kMessageLineSize];
    g_LanguageIni->GetString(section, upperKey, upper, sizeof upper, "ERROR");
    g_LanguageIni->GetString(section, lowerKey, lower, sizeof lower, "ERROR");
    ShowMessageLines(upper, lower, mode);
}

void GameStateMenu::ShowMessageLines(const char* upper, const char* lower, int mode)
{
    // The box is built anew on every call, so that its buttons always belong to the
    // question on screen, even when one arrives while the last box fades out.
    delete boxPanel;
    delete boxFirst;
    delete boxSecond;
    // The OK box has no second button, and Update and DrawMessageBox tell that by this null.
    boxSecond = nullptr;
    boxPanel = new FrameBox;
    boxPanel->SetTexture("Frame2");
    boxPanel->Layout(120, 140, 520, 340, 100);
    boxMode = mode;
    char label[kButtonTextSize];
    boxFirst = new Button;
    boxFirst->LoadSkin(2);
    if (mode == kBoxOk)
        boxFirst->Layout(270, 275, 370, 305);
    else
        boxFirst->Layout(400, 275, 500, 305);
    boxFirst->SetFont(font);
    boxFirst->Focus();
    g_LanguageIni->GetString(kGameModesSection, mode == kBoxOk ? "OK" : "YES", label, sizeof label, "ERROR");
    boxFirst->SetText(label);
    if (mode != kBoxOk) {
        boxSecond = new Button;
        boxSecond->LoadSkin(2);
        boxSecond->Layout(140, 275, 240, 305);
        boxSecond->SetFont(font);
        boxSecond->Unfocus();
        g_LanguageIni->GetString(kGameModesSection, mode == kBoxYesNo ? "NO" : "QUIT", label, sizeof label, "ERROR");
        boxSecond->SetText(label);
    }
    // Copied into the members because the arguments may be a caller's local buffers, as in
    // ShowMessageBox, while DrawMessageBox reads the lines on every frame.
    std::snprintf(boxUpper, sizeof boxUpper, "%s", upper);
    std::snprintf(boxLower, sizeof boxLower, "%s", lower);
    // One timer serves both directions: with boxActive set it fades the box in, and after an
    // answer the same countdown fades it out.
    boxFadeTime = kMenuFadeSeconds;
    boxActive = 1;
}

// Without force the case follows from the screens: no fade keeps the current track, a fade between
// screens with different tracks crosses the volumes. Nothing happens then if sound is off, as only
// force stops the music for that option.
void GameStateMenu::UpdateMusic(float m, float e, bool force)
{
    if (!g_SoundDevice.available) return;
    const float v = g_GameOptions.music / 100.0f;
    const float f = g_GameOptions.fx / 100.0f;
    Sound* uiSounds[3] = {g_ChangeSound, g_OkSound, g_FadeSound};
    auto setUi = [&](float volume) {
        for (Sound* sound : uiSounds)
            if (sound) sound->SetVolume(volume);
    };
    auto playing = [](Sound* sound) { return sound && sound->buffer && sound->buffer->IsPlaying(); };
    if (force) {
        if (g_GameOptions.sound) {
            setUi(f * e);
            if (menuMusic) {
                menuMusic->SetVolume(v * m);
                if (!playing(menuMusic)) g_SoundDevice.Play(menuMusic, kLoopForever, false);
            }
        } else {
            g_SoundDevice.Stop(menuMusic);
            g_SoundDevice.Stop(creditsMusic);
        }
        return;
    }
    if (!g_GameOptions.sound || !current) return;
    if (!incoming) {
        // A screen with its own music leaves everything as it is, so the credits track is neither
        // stopped nor covered by the menu loop.
        if (current->ownMusic) return;
        if (menuMusic) {
            menuMusic->SetVolume(v * m);
            if (!playing(menuMusic)) g_SoundDevice.Play(menuMusic, kLoopForever, false);
        }
        g_SoundDevice.Stop(creditsMusic);
        setUi(f * e);
        return;
    }
    // Both screens want the same track, so it plays on through the fade at an unchanged volume.
    if ((current->ownMusic != 0) == (incoming->ownMusic != 0)) return;
    Sound* outgoing = current->ownMusic ? creditsMusic : menuMusic;
    Sound* coming = incoming->ownMusic ? creditsMusic : menuMusic;
    if (!outgoing || !coming) return;
    // The two volumes always add up to v: with music at 80 and m at 0.25, the outgoing track gets
    // 0.2 and the coming one 0.6.
    const float outVolume = v * m, inVolume = v * (1 - m);
    outgoing->SetVolume(outVolume);
    coming->SetVolume(inVolume);
    // At the first step of a fade m is 1, so the coming track is silent and is not started until a
    // later frame makes it audible.
    if (inVolume > 0.001f && !playing(coming)) g_SoundDevice.Play(coming, kLoopForever, false);
    if (outVolume < 0.001f && playing(outgoing)) g_SoundDevice.Stop(outgoing);
}

bool GameStateMenu::Update(float dt)
{
    lastDt = dt;
    sea->Update(dt, true);
    CheckNetSession();
    // The tracks are loaded once, in the first frame without a box, and the loop is started right
    // after that.
    if (g_SoundDevice.available && !boxActive && !musicLoaded && menuMusic) {
        menuMusic->Load("Sounds\\menuLoop.wav", true);
        creditsMusic->Load("Sounds\\credits.wav", true);
        musicLoaded = true;
        UpdateMusic(1, 1, false);
    }
    current->Tick(dt);
    if (incoming) incoming->Tick(dt);
    PollControllers(dt);
    // Starting from a fresh input keeps last frame's presses and box answer from being acted on
    // twice.
    input = MenuInput();
    // What is typed into the chat line moves nothing on the screen.
    if (!chatBox.Typing())
        for (int i = 0; i < g_ControllerCount; ++i) MergeMenuInput(input, g_Controllers[i]);
    RestrictJoinedClient();

    if (boxActive) {
        if (boxFirst) boxFirst->Animate(dt);
        if (boxSecond) {
            boxSecond->Animate(dt);
            // Each direction needs the other button to have the focus, so holding the stick over
            // moves once and sounds once.
            if (input.x > kAxisThreshold && boxSecond->IsFocused()) {
                boxSecond->Unfocus();
                boxFirst->Focus();
                g_SoundDevice.Play(g_ChangeSound, 1, false);
            } else if (input.x < -kAxisThreshold && boxFirst->IsFocused()) {
                boxFirst->Unfocus();
                boxSecond->Focus();
                g_SoundDevice.Play(g_ChangeSound, 1, false);
            }
            // The second button goes first and clears boxActive, and the test below then keeps the
            // same press from also answering with the first button.
            if (boxSecond->IsFocused() && boxSecond->HandleInput(input)) {
                input.answer = 2;
                boxActive = 0;
                boxFadeTime = kMenuFadeSeconds;
                if (boxMode == kBoxYesQuit) return false;
            }
        }
        if (boxActive && boxFirst && boxFirst->IsFocused() && boxFirst->HandleInput(input)) {
            // The OK of a notice is no YES: the set-up screens leave the session on 1.
            input.answer = boxMode == kBoxOk ? 0 : 1;
            boxActive = 0;
            boxFadeTime = kMenuFadeSeconds;
        }
        chatBox.Escape();
    }
    {
        std::lock_guard<std::recursive_mutex> hold(chatLock);
        // Read before the chat box updates, since HoldInputAfterChat finds the end of a line by
        // comparing the state before and after.
        const bool wasTyping = chatBox.Typing();
        chatBox.Update(dt, *font);
        HoldInputAfterChat(wasTyping);
    }

    MenuBase* next = nullptr;
    {
        std::lock_guard<std::mutex> hold(queueLock);
        // A screen handed in during a fade stays queued until that fade is over. The lock is let
        // go before beginFade, because the mutex is not recursive and a screen's Init that called
        // SetNextMenu under it would deadlock.
        if (queued && !incoming && fadeTime == -1.0f) {
            next = queued;
            queued = nullptr;
        }
    }
    auto beginFade = [this](MenuBase* screen) {
        incoming = screen;
        // Init runs first, so that the title and help lines are read in the state it leaves them
        // in.
        incoming->Init(font, g_LanguageIni);
        InitTitle(incoming, &incomingTitleAnims);
        SetHelpTexts(helpTexts[1], incoming);
        fadeTime = kMenuFadeSeconds;
        g_SkipNextUpdate = true;
    };
    if (next) beginFade(next);

    // The frame in which a box button is clicked hands the answer to the screen.
    if (fadeTime == -1.0f && !boxActive && !chatBox.Typing() && !chatBox.HoldingOff()) {
        const MenuUpdateResult result = current->Update(dt, input, g_ChangeSound);
        if (!result.IsStay()) {
            if (g_SoundDevice.available && g_GameOptions.sound) {
                g_SoundDevice.Play(g_OkSound, 1, false);
                g_SoundDevice.Play(g_FadeSound, 1, false);
            }
            if (result.IsLeave() || result.IsCloseOverlay()) {
                incoming = nullptr;
                return false;
            }
            beginFade(result.Next());
        }
    }

    // The countdown is set to exactly -1 as soon as it reaches 0 or less, which is what makes the
    // equality tests on fadeTime dependable.
    if (fadeTime != -1.0f) {
        UpdateMusic(fadeTime, fadeTime, false);
        fadeTime -= dt;
        if (fadeTime <= 0.0f) {
            fadeTime = -1.0f;
            // Emptied before the screen goes, so that no text it queued is drawn after its
            // deletion.
            font->ClearQueue();
            current->Release();
            delete current;
            current = incoming;
            delete[] titleAnims;
            titleAnims = incomingTitleAnims;
            // The array now belongs to titleAnims; left set, this pointer would make the next
            // InitTitle free the letters in use.
            incomingTitleAnims = nullptr;
            memcpy(leafQuads[0], leafQuads[1], sizeof leafQuads[0]);
            SetHelpTexts(helpTexts[0], current);
            incoming = nullptr;
        }
    }

    camera->BeginFrame();
    DrawFrame(dt);
    camera->EndFrame();
    return true;
}

void GameStateMenu::Exit()
{
    for (Texture** texture : {&background, &leaves[0], &leaves[1], &leaves[2], &logo}) {
        if (*texture) g_TextureManager.Release(*texture);
        *texture = nullptr;
    }
    if (font) font->ClearQueue();
    // Set only when the menu is left in the middle of a fade.
    if (incoming) {
        incoming->Release();
        delete incoming;
        incoming = nullptr;
    }
    delete[] incomingTitleAnims;
    incomingTitleAnims = nullptr;
    delete[] titleAnims;
    titleAnims = nullptr;
    if (current) {
        current->Release();
        delete current;
        current = nullptr;
    }
    {
        std::lock_guard<std::mutex> hold(queueLock);
        // This screen was never initialised, so it is deleted without a Release.
        delete queued;
        queued = nullptr;
    }
    // The font goes after the screens, which were given it in their Init.
    if (font) {
        font->Release();
        delete font;
        font = nullptr;
    }
    if (camera) {
        camera->ReleaseTarget();
        if (g_CurrentCamera == camera) g_CurrentCamera = nullptr;
        delete camera;
        camera = nullptr;
    }
    delete menuMusic;
    delete creditsMusic;
    menuMusic = creditsMusic = nullptr;
    delete boxPanel;
    delete boxFirst;
    delete boxSecond;
    boxPanel = nullptr;
    boxFirst = boxSecond = nullptr;
    if (sea) {
        sea->Release();
        delete sea;
        sea = nullptr;
    }
    g_TextureManager.Clear();
    if (g_RunningMenu == this) g_RunningMenu = nullptr;
}
