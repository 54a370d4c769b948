/*
 * Draws the in-game HUD for a match or a training drill. Init loads the textures and texts, places
 * the text objects and looks up the teams and referee; null teams are what later marks training.
 * Tick moves the message animation and the server's statistics panel along, and Draw then reads
 * the interface source and live teams, refills the text buffers and queues them. Draw also records
 * in drawn what it showed. On a net client, the serve and end-of-point tests use the host's state
 * from the source instead of the local state machines.
 */
#include "states/overlays/Interface.h"

#include "graphics/camera/Camera.h"
#include "graphics/render/RenderHelpers.h"
#include "graphics/text/Font.h"
#include "graphics/textures/TextureManager.h"
#include "graphics/ui/FrameBox.h"
#include "shell/data/FolderLists.h"
#include "shell/ini/IniFile.h"
#include "shell/settings/MatchSetup.h"
#include "sim/athletes/Player.h"
#include "sim/referee/Referee.h"
#include "sim/statemachine/StateMachine.h"
#include "sim/statistics/MatchStatistics.h"
#include "sim/teamfiles/PlayerInfo.h"
#include "sim/teams/Team.h"
#include "sim/teams/TeamStateId.h"
#include "states/overlays/InterfaceSource.h"
#include "states/overlays/InterfaceTexts.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kRefereeEndOfPoint = 5;
constexpr Rgba kHudWhite{250, 250, 250, 255};

// The virtual-screen rectangles of the quads (y down).
struct QuadRect {
    float x0, y0, x1, y1;
};
constexpr QuadRect kServeBars[2] = {{31, 66, 63, 70}, {577, 66, 609, 70}};
constexpr QuadRect kCornerPanels[2] = {{0, 22, 79, 88}, {561, 22, 640, 88}};
constexpr QuadRect kPortrait = {24, 390, 70, 455};

// Font positions (y up).
constexpr float kTitleX[2] = {15, 625};
constexpr float kTitleY = 460;
constexpr float kTitleSize = 15;
constexpr float kPointsX[2] = {47, 593};
constexpr float kPointsY = 414;
constexpr float kPointsSize = 25;
// Each pair mirrors about the middle of the 640-wide screen (86 + 554 = 640), so the marks run
// inwards from both edges.
constexpr float kSetMarkX[2][kHudMaxSetMarks] = {{86, 96, 106}, {554, 544, 534}};
constexpr float kSetMarkY = 429;
constexpr float kSetMarkSize = 20;
constexpr float kStatX = 87;
constexpr float kStatY[4] = {70, 55, 40, 25};
constexpr float kStatSize[4] = {20, 15, 15, 15};

void ReadText(IniFile* texts, const char* section, const char* key, char* out, int size)
{
    // A null file is caught before GetString is called, and a failed read leaves the visible word
    // ERROR instead of an unset buffer.
    if (!texts || !texts->GetString(section, key, out, size, "ERROR")) std::snprintf(out, size, "ERROR");
}

void SetText(TextObject& object, const char* text, float x, float y, float size, uint8_t align, Rgba colour)
{
    // The object keeps the pointer, not the characters. Titles and statistics lines are later
    // rewritten in their buffers and queued without another SetText, so those buffers must live as
    // long as the object.
    object.text = text;
    object.x = x;
    object.y = y;
    object.size = size;
    object.align = align;
    object.colour = colour;
    object.outline = 0;
}

void QueueAt(Font* font, TextObject& object, uint8_t alpha)
{
    object.colour.a = alpha;
    if (font) font->Queue(&object);
}

void DrawQuad(const ScreenQuad& quad, uint8_t alpha)
{
    glColor4ub(255, 255, 255, alpha);
    DrawScreenQuad(quad);
}

// The team title of a side's team from the set-up record, checked against the list.
const char* TeamTitle(int side)
{
    // Both indices are checked before the lists are read, so a bad category, side or team gives an
    // empty title.
    const uint8_t category = g_MatchSetup.category;
    if (category > 1 || side < 0 || side > 1) return "";
    const uint8_t team = g_MatchSetup.teams[side];
    if (!g_TeamTitles[category] || team >= g_TeamCounts[category]) return "";
    return g_TeamTitles[category][team];
}

}  // namespace

Interface::Interface()
{
    live = 1;
    ownMusic = 0;
    backdrop = 0;
}

Interface::~Interface() { Release(); }

void Interface::Init(Font* font, IniFile* texts)
{
    // The folder must be set before the two Get calls, which pass bare texture names.
    g_TextureManager.folderCount = 1;
    g_TextureManager.SetFolder(0, "textures\\");
    panelTexture = g_TextureManager.Get("interface1", nullptr, false);
    barTexture = g_TextureManager.Get("interface2", nullptr, false);

    for (int side = 0; side < 2; ++side) {
        const QuadRect& bar = kServeBars[side];
        MakeScreenQuad(serveBars[side], bar.x0, bar.y0, bar.x1, bar.y1, false);
        const QuadRect& panel = kCornerPanels[side];
        MakeScreenQuad(cornerPanels[side], panel.x0, panel.y0, panel.x1, panel.y1, side == 1);
    }
    MakeScreenQuad(portraitQuad, kPortrait.x0, kPortrait.y0, kPortrait.x1, kPortrait.y1, false);
    // The middle 70 % of the portrait, mirrored and upright.
    portraitQuad.vertices[0].s = 0.85f, portraitQuad.vertices[0].t = 1.0f;
    portraitQuad.vertices[1].s = 0.85f, portraitQuad.vertices[1].t = 0.0f;
    portraitQuad.vertices[2].s = 0.15f, portraitQuad.vertices[2].t = 1.0f;
    portraitQuad.vertices[3].s = 0.15f, portraitQuad.vertices[3].t = 0.0f;

    // Training leaves the pointers null, and Tick and Draw test them instead of asking the source
    // again.
    InterfaceSource& source = GetInterfaceSource();
    if (source.IsMatch()) {
        teams[0] = GetTeam(0);
        teams[1] = GetTeam(1);
        referee = GetReferee();
    } else {
        teams[0] = teams[1] = nullptr;
        referee = nullptr;
    }
    // No real count is -1, so the first draw sees a change and fills the points buffers, even for
    // a score of 0.
    lastPoints[0] = lastPoints[1] = -1;
    title[0] = '\0';

    ReadText(texts, "MAIN_INGAME", "SHOWTIMEOUT", showTimeoutText, sizeof showTimeoutText);
    SetText(timeoutCaption, showTimeoutText, 320, 25, 20, kAlignCentre, {255, 255, 255, 255});
    // Frees a panel left from an earlier Init; deleting null does nothing.
    delete timeoutPanel;
    timeoutPanel = new FrameBox();
    timeoutPanel->SetTexture("frame2");
    // The panel is centred on x = 320 with 20 units to spare each side: a caption 200 wide gives
    // 300 - 100 = 200 to 340 + 100 = 440.
    const float w = font ? font->TextObjectWidth(timeoutCaption) : 0.0f;
    timeoutPanel->Layout(300 - w / 2, 425, 340 + w / 2, 465, 40);

    if (source.IsNetClient() || source.IsNetHost()) {
        // A host reports in every case, a client only when a local human plays.
        if (source.IsNetHost() || !source.NoLocalHuman()) source.SendMenuInGameClosed();
    }

    delete statPanel;
    statPanel = new FrameBox();
    statPanel->SetTexture("frame1");
    ReadText(texts, "STATICS", "SERVICE", serviceLabel, sizeof serviceLabel);
    ReadText(texts, "STATICS", "ATTACK", attackLabel, sizeof attackLabel);
    ReadText(texts, "STATICS", "BLOCK", blockLabel, sizeof blockLabel);
    statFade = -1.0f;

    // Number 0 means no message, so its text stays empty and reading starts at 1.
    messages[0][0] = '\0';
    for (int i = 1; i < kHudMessageCount; ++i)
        ReadText(texts, "GAMEMESS", HudMessageKey(i), messages[i], sizeof messages[i]);
    SetText(messageText, messages[0], 320, 210, 60, kAlignCentre, kHudWhite);
    messageText.wave = 1;
    messageText.waveFade = 1.0f;

    for (int side = 0; side < 2; ++side) {
        SetText(titleTexts[side], titleStrings[side], kTitleX[side], kTitleY, kTitleSize,
                side == 0 ? kAlignLeft : kAlignRight, kHudWhite);
        SetText(pointTexts[side], pointsText[side], kPointsX[side], kPointsY, kPointsSize, kAlignCentre, kHudWhite);
        for (int mark = 0; mark < kHudMaxSetMarks; ++mark)
            SetText(setMarks[side][mark], "X", kSetMarkX[side][mark], kSetMarkY, kSetMarkSize, kAlignCentre, kHudWhite);
    }
    for (int line = 0; line < 4; ++line)
        SetText(statLines[line], statStrings[line], kStatX, kStatY[line], kStatSize[line], kAlignLeft, kHudWhite);
}

MenuUpdateResult Interface::Update(float, const MenuInput&, SoundSource*) { return MenuUpdateResult::Stay(); }

bool Interface::ServeAwaited() const
{
    const InterfaceSource& source = GetInterfaceSource();
    // On a client the host's phase decides: a serve is awaited in phase 0 until the point is
    // marked as ended.
    if (source.IsNetClient()) return source.NetRallyPhase() == 0 && !source.NetPointEnded();
    return teams[0] && teams[0]->GetStateId() == kTmWaitServe;
}

void Interface::Tick(float dt)
{
    messageText.Animate(dt);
    if (!teams[0] || !teams[1]) return;
    // statFade is -1 while the panel is hidden and 0 to 1 while it shows. With dt 0.25 the first
    // tick sets 0 and four more reach 1. Fading out passes 0.75, 0.5, 0.25 and 0, and the next
    // step falls below 0 and snaps to -1. A serve awaited again before that fades back in with the
    // same athlete.
    if (ServeAwaited()) {
        if (statFade == -1.0f) {
            // The athlete is chosen once and kept until the panel has faded out.
            servingSide = teams[0]->IsServing() ? 0 : 1;
            servingPlayer = teams[servingSide]->PlayerByOrder(0);
            statFade = 0.0f;
        } else if (statFade < 1.0f) {
            statFade = std::min(1.0f, statFade + dt);
        }
    } else if (statFade != -1.0f) {
        statFade -= dt;
        if (statFade < 0.0f) statFade = -1.0f;
    }
}

const char* Interface::MessageText(int message) const
{
    // The number may come from the network host: only the twelve messages show.
    if (message <= 0 || message >= kHudMessageCount) return nullptr;
    return messages[message];
}

int Interface::ScreenSide() const
{
    // The result is 1 when team 0 belongs on the right of the screen. That takes side sign 1
    // together with the side camera, or the dynamic camera with its eye at positive z; other
    // cameras keep team 0 on the left.
    if (!teams[0] || !g_CurrentCamera || teams[0]->GetSideSign() != 1) return 0;
    const CameraMode mode = g_CurrentCamera->mode;
    if (mode == kCameraSide) return 1;
    if (mode == kCameraDynamic && g_CurrentCamera->view.eye.z > 0.0f) return 1;
    return 0;
}

bool Interface::TimeoutCaptionShown() const
{
    if (!referee) return false;
    const InterfaceSource& source = GetInterfaceSource();
    // The local referee must have settled in its end-of-point state. A client goes by the host's
    // flag and also waits for a running script to finish.
    const bool endOfPoint = source.IsNetClient() ? source.NetPointEnded() && !source.ScriptRunning()
                                                 : referee->machine && referee->Machine().IsSettled() &&
                                                       referee->GetStateId() == kRefereeEndOfPoint;
    if (!endOfPoint || !(referee->timer > 0.0f)) return false;
    // Teams run wholly by the computer do not count: with one timeout left for a human team and
    // two for a computer team the sum is 1, and with two computer teams it is 0 and the caption
    // stays hidden.
    int timeoutsLeft = 0;
    for (const Team* team : teams)
        if (team && !team->Control().IsAllCpu()) timeoutsLeft += team->GetTimeoutsLeft();
    return timeoutsLeft > 0;
}

void Interface::Draw(uint8_t alpha, Font* font)
{
    // Cleared on each draw, so the flags describe this frame alone.
    drawn = InterfaceDrawn{};
    const InterfaceSource& source = GetInterfaceSource();
    const char* message = MessageText(source.GetHudMessage());
    messageText.text = message;
    if (message) QueueAt(font, messageText, alpha);

    const bool match = teams[0] && teams[1];
    const int side = match ? ScreenSide() : 0;
    drawn.screenSide = side;

    BindTexture(panelTexture);
    DrawQuad(cornerPanels[0], alpha);
    DrawQuad(cornerPanels[1], alpha);
    // The serve bars bind no texture of their own. DrawMatch therefore draws them first, before
    // the timeout panel or portrait can bind another.
    BindTexture(barTexture);

    if (match)
        DrawMatch(alpha, font, side);
    else
        DrawTraining(alpha, font);

    // Points are stored by team but shown by screen side, so with side 1 the left text takes
    // pointsText[1]. This follows DrawMatch or DrawTraining because they refresh the buffers.
    pointTexts[0].text = pointsText[side];
    pointTexts[1].text = pointsText[1 - side];
    QueueAt(font, pointTexts[0], alpha);
    QueueAt(font, pointTexts[1], alpha);
}

void Interface::DrawMatch(uint8_t alpha, Font* font, int side)
{
    // Team t is shown on screen side t when s is 0, on the other side when s is 1.
    for (int team = 0; team < 2; ++team) {
        const int screen = team == 0 ? side : 1 - side;
        if (teams[team]->IsServing()) {
            DrawQuad(serveBars[screen], alpha);
            drawn.servingBar[screen] = true;
        }
    }
    for (int screen = 0; screen < 2; ++screen) {
        // The same formula turns a screen side back into a team, since swapping twice restores the
        // order.
        const int team = screen == 0 ? side : 1 - side;
        // Titles are kept by screen side and rewritten on each draw, as a camera change can swap
        // the teams.
        std::snprintf(titleStrings[screen], sizeof titleStrings[screen], "%s", TeamTitle(team));
        QueueAt(font, titleTexts[screen], alpha);
        // Two sets won queue marks 0 and 1; more sets than there are marks simply fill the row.
        const int32_t sets = teams[team]->GetSetsWon();
        for (int mark = 0; mark < kHudMaxSetMarks; ++mark)
            if (sets > mark) QueueAt(font, setMarks[screen][mark], alpha);
    }
    for (int team = 0; team < 2; ++team) {
        const int32_t points = teams[team]->GetPoints();
        // The text is formatted again only when the score changes; otherwise the buffer still
        // holds the right digits.
        if (points != lastPoints[team]) {
            std::snprintf(pointsText[team], sizeof pointsText[team], "%i", static_cast<int>(points));
            lastPoints[team] = points;
        }
    }

    if (TimeoutCaptionShown()) {
        if (timeoutPanel) timeoutPanel->Draw(alpha);
        drawn.timeoutPanel = true;
        const Team* caller = referee->GetTimeoutTeam();
        // The team is named only while it has a timeout left; otherwise the general caption
        // returns, which also replaces a name set on an earlier draw.
        if (caller && caller->GetTimeoutsLeft() > 0) {
            std::snprintf(timeoutTeamText, sizeof timeoutTeamText, kTimeoutTeamFormat, caller->info.name);
            timeoutCaption.text = timeoutTeamText;
        } else {
            timeoutCaption.text = showTimeoutText;
        }
        QueueAt(font, timeoutCaption, alpha);
    }

    if (statFade != -1.0f) DrawStatPanel(alpha, font);
}

void Interface::DrawStatPanel(uint8_t alpha, Font* font)
{
    if (!servingPlayer) return;
    // The panel's fade scales the HUD's own alpha: 200 at a fade of 0.5 gives 100.
    const uint8_t a = static_cast<uint8_t>(alpha * statFade);
    drawn.statPanel = true;
    drawn.statAlpha = a;
    const MatchStatistics* statistics = GetInterfaceSource().GetStatistics();
    const int athlete = servingPlayer->index;
    const char* labels[3] = {serviceLabel, attackLabel, blockLabel};
    std::snprintf(statStrings[0], sizeof statStrings[0], "%s",
                  servingPlayer->info ? servingPlayer->info->firstName : "");
    for (int kind = 0; kind < 3; ++kind) {
        // The last argument picks the total, 0 for won and 1 for tried, so 3 of 5 prints as 3/5.
        // Without statistics the lines read 0/0.
        const int won = statistics ? statistics->GetPlayerTotal(servingSide, athlete, kind, 0) : 0;
        const int tried = statistics ? statistics->GetPlayerTotal(servingSide, athlete, kind, 1) : 0;
        std::snprintf(statStrings[kind + 1], sizeof statStrings[kind + 1], "%s %i/%i", labels[kind], won, tried);
    }
    // The widest line sets the panel's right edge, so the lines are measured before Layout: 60
    // wide gives 87 + 60 + 10 = 157.
    float widest = 0.0f;
    for (int line = 0; line < 4; ++line) {
        if (font) widest = std::max(widest, font->TextWidth(statStrings[line], kStatSize[line]));
        QueueAt(font, statLines[line], a);
    }
    if (statPanel) {
        statPanel->Layout(14, 380, kStatX + widest + 10, 465, 50);
        statPanel->Draw(a);
    }
    if (servingPlayer->portrait) {
        BindTexture(servingPlayer->portrait);
        DrawQuad(portraitQuad, a);
        drawn.portrait = true;
    }
}

void Interface::DrawTraining(uint8_t alpha, Font* font)
{
    const InterfaceSource& source = GetInterfaceSource();
    int counts[2] = {};
    // Without counters the captions are not queued and the points buffers keep their last text.
    if (!source.GetTrainingCounters(counts[0], counts[1])) return;
    for (int i = 0; i < 2; ++i)
        if (counts[i] != lastPoints[i]) {
            // Counters share the points buffers and lastPoints with the match: index 0 holds tries
            // left, index 1 successes.
            std::snprintf(pointsText[i], sizeof pointsText[i], "%i", counts[i]);
            lastPoints[i] = counts[i];
        }
    const char* captions[2] = {source.GetTriedCaption(), source.GetSuccessCaption()};
    for (int i = 0; i < 2; ++i) {
        std::snprintf(titleStrings[i], sizeof titleStrings[i], "%s", captions[i] ? captions[i] : "");
        QueueAt(font, titleTexts[i], alpha);
    }
}

void Interface::Release()
{
    if (panelTexture) g_TextureManager.Release(panelTexture);
    if (barTexture) g_TextureManager.Release(barTexture);
    // Clearing the pointers lets the destructor call Release again after an explicit call without
    // freeing anything twice.
    panelTexture = barTexture = nullptr;
    delete statPanel;
    statPanel = nullptr;
    delete timeoutPanel;
    timeoutPanel = nullptr;
}
