/*
 * Turns a motion and a time into the joint positions of a human figure, and picture names into kit
 * and face colours. poseFigure gets angles from anglesFor, lays out the legs from the pelvis,
 * shifts them to the ground, then builds torso, head and arms on top. FigureRenderer picks the
 * motion from an animator's state and lets reachFor bend the arms towards hand goals. Kit, face
 * and pose are worked out anew on each call from the referenced objects, so a change there shows
 * at once. Joints are in the figure's local space: x to its right, y up, z forward.
 */
#include "platform/figure.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/animator.h"
#include "platform/clone.h"
#include "platform/gameobject.h"
#include "platform/material.h"
#include "platform/transform.h"

namespace platform {

namespace {

using J = Joint;
constexpr float kPi = glm::pi<float>();

// Proportions, times the height.
constexpr float kHipY = 0.52f, kHipHalf = 0.055f, kTorso = 0.30f, kHeadAbove = 0.115f;
// Thigh, shin and ankle height add up to the hip height (0.245 + 0.235 + 0.04 = 0.52), so a
// straight leg just reaches the ground. Change them together.
constexpr float kShoulderHalf = 0.115f, kThigh = 0.245f, kShin = 0.235f, kFoot = 0.12f, kAnkleY = 0.04f;

// Spreads the input over all 32 bits, so that neighbouring item numbers give unlike results and
// callers can draw separate choices from different bits. Zero stays zero.
std::uint32_t mix(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

// The item number a picture name ends in, else a hash of the whole name.
std::uint32_t pictureSeed(std::string_view name) {
    // The text before the trailing digits is hashed as well, so equal numbers under different name
    // stems give different seeds.
    std::size_t end = name.size();
    std::size_t start = end;
    while (start > 0 && name[start - 1] >= '0' && name[start - 1] <= '9')
        --start;
    std::uint32_t h = 2166136261u;
    for (std::size_t i = 0; i < start; ++i) {
        h ^= static_cast<unsigned char>(name[i]);
        h *= 16777619u;
    }
    if (start < end) {
        std::uint32_t n = 0;
        // At most nine digits are read, which keeps n below 1,000,000,000 and within 32 bits.
        for (std::size_t i = start; i < end && i < start + 9; ++i)
            n = n * 10 + static_cast<std::uint32_t>(name[i] - '0');
        // Adding one keeps item 0 from dropping out, because mix(0) is 0. Leading zeros make no
        // difference: a stem followed by 07 or by 7 gives the same seed.
        return mix(h ^ mix(n + 1));
    }
    return mix(h);
}

// The order matters: kitFromPicture takes entries 2 (near white) and 3 (near black) by index.
// Changing the number of entries also changes which colours existing pictures get, since seeds are
// reduced by the count.
constexpr Color kKitColors[] = {
    {0.85f, 0.1f, 0.12f, 1.0f},  {0.1f, 0.25f, 0.75f, 1.0f},  {0.98f, 0.98f, 0.98f, 1.0f},
    {0.08f, 0.08f, 0.1f, 1.0f},  {0.1f, 0.6f, 0.2f, 1.0f},    {0.98f, 0.8f, 0.1f, 1.0f},
    {0.45f, 0.75f, 0.95f, 1.0f}, {0.5f, 0.1f, 0.55f, 1.0f},   {0.95f, 0.45f, 0.05f, 1.0f},
    {0.55f, 0.05f, 0.15f, 1.0f}, {0.05f, 0.12f, 0.35f, 1.0f}, {0.95f, 0.5f, 0.7f, 1.0f},
};
constexpr std::uint32_t kKitColorCount = sizeof kKitColors / sizeof kKitColors[0];

constexpr Color kSkins[] = {{0.96f, 0.8f, 0.68f, 1.0f},  {0.88f, 0.68f, 0.52f, 1.0f},
                            {0.76f, 0.55f, 0.38f, 1.0f}, {0.6f, 0.4f, 0.26f, 1.0f},
                            {0.45f, 0.3f, 0.2f, 1.0f},   {0.33f, 0.22f, 0.15f, 1.0f}};
constexpr Color kHairs[] = {{0.08f, 0.06f, 0.05f, 1.0f},
                            {0.3f, 0.18f, 0.08f, 1.0f},
                            {0.55f, 0.35f, 0.15f, 1.0f},
                            {0.85f, 0.7f, 0.4f, 1.0f},
                            {0.5f, 0.15f, 0.05f, 1.0f}};

// Flooring keeps the result non-negative: -0.25 gives 0.75.
float fract(float x) {
    return x - std::floor(x);
}
float smooth(float x) {
    const float t = std::clamp(x, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Angles in radians. The sign of bend is applied by the placing code: placeArm adds it to the
// pitch, placeLeg subtracts it.
struct Limb {
    float pitch = 0.0f;  // forward swing from hanging straight down
    float roll = 0.0f;   // out to the side
    float bend = 0.0f;   // elbow forward, knee back
};

// The step between a motion and its joints. offset is in local units and is not scaled, while lift
// is a fraction of the height. Without grounded, the feet stay wherever the legs put them.
struct Angles {
    glm::vec3 offset{0.0f};
    float lift = 0.0f;  // off the ground, after the feet are put on it
    float lean = 0.0f;  // torso forward
    float tilt = 0.0f;  // torso to its right
    float nod = 0.0f;   // head down
    Limb armL, armR, legL, legR;
    bool grounded = true;
};

// A limb's direction for a pitch and roll on one side (+1 right, -1 left).
glm::vec3 direction(float pitch, float roll, float side) {
    // The result has unit length, so callers can scale it by a bone length. Zero angles give
    // straight down, a pitch of a quarter turn gives straight ahead, and the 2.9 used for raised
    // arms points almost straight up.
    return {side * std::sin(roll), -std::cos(roll) * std::cos(pitch), std::cos(roll) * std::sin(pitch)};
}

Angles standing() {
    Angles a;
    a.armL = a.armR = {0.05f, 0.12f, 0.15f};
    a.legL = a.legR = {0.0f, 0.03f, 0.02f};
    return a;
}

// Legs swing in opposition and each arm swings against the leg on its own side. Only the leg that
// is behind gets extra knee bend: at s = 1 with a swing of 0.75 the left knee has 0.25 and the
// right 0.775.
Angles stride(float phase, float legSwing, float armSwing, float lean) {
    Angles a = standing();
    const float s = std::sin(phase);
    a.legL = {legSwing * s, 0.03f, 0.25f + 0.7f * std::max(0.0f, -s) * legSwing};
    a.legR = {-legSwing * s, 0.03f, 0.25f + 0.7f * std::max(0.0f, s) * legSwing};
    a.armL = {-armSwing * s, 0.15f, 0.3f + armSwing};
    a.armR = {armSwing * s, 0.15f, 0.3f + armSwing};
    a.lean = lean;
    return a;
}

Angles ready(float t) {
    Angles a;
    a.legL = a.legR = {0.35f, 0.14f, 0.75f};
    a.lean = 0.3f + 0.03f * std::sin(t * 2.0f * kPi);
    // A negative nod raises the head, countering the forward lean so that the figure looks ahead.
    a.nod = -0.25f;
    a.armL = a.armR = {0.75f, 0.4f, 0.55f};
    return a;
}

Angles anglesFor(Motion motion, float time, const glm::vec3& approach) {
    // Motions named here wrap around, while the others hold their last pose: a time of 2.25
    // becomes 0.25 for Walk but 1 for Jump. A new looping motion must be added here or it freezes
    // after one pass.
    const bool loops = motion == Motion::Stand || motion == Motion::Ready || motion == Motion::Shuffle ||
                       motion == Motion::Celebrate || motion == Motion::Dejected || motion == Motion::Walk ||
                       motion == Motion::Run;
    const float t = loops ? fract(time) : std::clamp(time, 0.0f, 1.0f);
    const float phase = t * 2.0f * kPi;
    Angles a = standing();
    switch (motion) {
        case Motion::Stand:
            a.lean = 0.02f * std::sin(phase);
            break;
        case Motion::Ready:
            a = ready(t);
            break;
        case Motion::Shuffle:
            a = ready(t);
            // The opposite signs carry both feet to the same side at once, because roll is
            // measured outwards on each leg. The doubled phase gives two sways per cycle.
            a.legL.roll = 0.14f + 0.12f * std::sin(phase * 2.0f);
            a.legR.roll = 0.14f - 0.12f * std::sin(phase * 2.0f);
            break;
        case Motion::RunUp:
            a = stride(phase * 2.0f, 0.65f, 0.55f, 0.15f);
            // The figure travels from its origin to the full approach. Kick and FollowThrough keep
            // the whole offset, or the figure would snap back to the start of the run.
            a.offset = approach * smooth(t);
            break;
        case Motion::Kick: {
            const float k = smooth(t);
            a.offset = approach;
            // The knee straightens from 1.5 to 0.1 as the leg swings from -0.9 to 1.2, which are
            // the values FollowThrough starts this leg from.
            a.legR = {-0.9f + 2.1f * k, 0.05f, 1.4f * (1.0f - k) + 0.1f};
            a.legL = {0.15f, 0.06f, 0.25f};
            a.armL = {0.4f, 1.2f, 0.3f};
            a.armR = {-0.3f, 0.6f, 0.4f};
            a.lean = -0.12f - 0.1f * k;
            a.tilt = -0.08f;
            break;
        }
        case Motion::FollowThrough: {
            // Doubling the time ends the recovery halfway through; smooth clamps, so the rest of
            // the motion holds still.
            const float k = smooth(t * 2.0f);
            a.offset = approach;
            a.legR = {1.2f * (1.0f - k), 0.05f, 0.1f + 0.2f * k};
            a.armL = {0.4f * (1.0f - k), 1.2f * (1.0f - k) + 0.12f * k, 0.3f};
            a.lean = -0.2f * (1.0f - k);
            break;
        }
        case Motion::Dive:
            a.legL = {-0.15f, 0.3f, 0.35f};
            a.legR = {-0.05f, 0.25f, 0.2f};
            a.armL = a.armR = {2.9f, 0.35f, 0.1f};
            // Switched off so that poseFigure does not shift the body to bring the lower ankle to
            // standing height.
            a.grounded = false;
            break;
        case Motion::Catch:
            a.legL = a.legR = {0.7f, 0.18f, 1.35f};
            a.lean = 0.35f;
            a.nod = -0.3f;
            a.armL = a.armR = {1.25f, 0.12f, 0.45f};
            break;
        case Motion::Celebrate: {
            const float wave = std::sin(phase * 2.0f);
            a.armL = {2.9f, 0.45f + 0.3f * wave, 0.2f};
            a.armR = {2.9f, 0.45f - 0.3f * wave, 0.2f};
            a.legL = {0.2f * wave, 0.05f, 0.3f};
            a.legR = {-0.2f * wave, 0.05f, 0.3f};
            // The absolute value makes a hop out of each half wave, four in a cycle, and keeps the
            // lift from going below zero.
            a.lift = 0.06f * std::abs(wave);
            break;
        }
        case Motion::Dejected:
            a.lean = 0.35f;
            a.nod = 0.45f;
            a.armL = a.armR = {0.25f, 0.05f, 0.1f};
            break;
        case Motion::Walk:
            a = stride(phase, 0.35f, 0.3f, 0.04f);
            break;
        case Motion::Run:
            a = stride(phase, 0.75f, 0.7f, 0.22f);
            break;
        case Motion::Jump: {
            // Zero at both ends and one in the middle, so the figure leaves and meets the ground
            // smoothly, a quarter of its height up at t = 0.5.
            const float up = std::sin(kPi * t);
            a.armL = a.armR = {2.6f * up + 0.1f, 0.3f, 0.3f};
            a.legL = a.legR = {0.25f * up, 0.05f, 0.6f * up};
            a.lift = 0.25f * up;
            break;
        }
    }
    return a;
}

glm::quat torsoRotation(const Angles& a) {
    // Tilt is negated because a positive turn about z would lean the torso to its left. The
    // forward lean is applied first, then the tilt.
    return glm::angleAxis(-a.tilt, glm::vec3(0, 0, 1)) * glm::angleAxis(a.lean, glm::vec3(1, 0, 0));
}

// The hip must already be placed. Legs do not turn with the torso, so a lean leaves the feet where
// they are.
void placeLeg(FigurePose& p, const Limb& limb, float side, J hip, J knee, J ankle, J toe, float h) {
    const glm::vec3 upper = direction(limb.pitch, limb.roll, side);
    const float lowerPitch = limb.pitch - limb.bend;
    const glm::vec3 lower = direction(lowerPitch, limb.roll, side);
    p[knee] = p[hip] + upper * (kThigh * h);
    p[ankle] = p[knee] + lower * (kShin * h);
    // The foot stands at a right angle to the shin's pitch: a vertical shin gives a level foot
    // pointing forward. Roll is left out here.
    p[toe] = p[ankle] + glm::vec3(0.0f, std::sin(lowerPitch), std::cos(lowerPitch)) * (kFoot * h);
}

void placeArm(FigurePose& p, const Limb& limb, float side, const glm::quat& torso, J shoulder, J elbow,
              J hand, float h) {
    // Arm angles are relative to the torso, so the arms follow its lean and tilt. The shoulder
    // must be placed beforehand.
    const glm::vec3 upper = torso * direction(limb.pitch, limb.roll, side);
    const glm::vec3 lower = torso * direction(limb.pitch + limb.bend, limb.roll, side);
    p[elbow] = p[shoulder] + upper * (figurebody::kUpperArm * h);
    p[hand] = p[elbow] + lower * (figurebody::kForearm * h);
}

}  // namespace

Color Kit::numberColor() const {
    // Brightness weighted towards green decides the contrast: the yellow shirt scores about 0.78
    // and gets a dark number, the first red about 0.33 and gets a light one. The second colour
    // plays no part.
    const float lum = 0.3f * shirt.r + 0.59f * shirt.g + 0.11f * shirt.b;
    return lum > 0.55f ? Color{0.08f, 0.08f, 0.1f, 1.0f} : Color{0.97f, 0.97f, 0.97f, 1.0f};
}

Kit kitFromPicture(std::string_view name) {
    // The choices below depend on the name alone, so a picture gives the same kit on each call.
    // Changing a shift or a divisor redraws the kits of existing pictures.
    const std::uint32_t h = pictureSeed(name);
    Kit k;
    const std::uint32_t first = h % kKitColorCount;
    std::uint32_t other = (h / kKitColorCount) % kKitColorCount;
    // Five steps around twelve colours cannot land on the same entry, so the second colour always
    // differs from the shirt.
    if (other == first) other = (other + 5) % kKitColorCount;
    k.shirt = kKitColors[first];
    k.second = kKitColors[other];
    k.pattern = static_cast<KitPattern>((h >> 10) % 5);
    switch ((h >> 14) % 3) {
        case 0:
            k.shorts = kKitColors[2];
            break;
        case 1:
            k.shorts = kKitColors[3];
            break;
        default:
            k.shorts = k.pattern == KitPattern::Plain ? k.second : k.shirt;
            break;
    }
    k.socks = ((h >> 16) & 1) ? k.shirt : k.shorts;
    k.boots = kKitColors[(h >> 17) % 2 == 0 ? 3 : (h >> 18) % kKitColorCount];
    // Gives 1 to 23; currentKit may replace it with the number from a separate picture.
    k.number = 1 + static_cast<int>((h >> 20) % 23);
    return k;
}

Face faceFromPicture(std::string_view name) {
    const std::uint32_t h = pictureSeed(name);
    Face f;
    f.skin = kSkins[h % (sizeof kSkins / sizeof kSkins[0])];
    f.hair = kHairs[(h >> 8) % (sizeof kHairs / sizeof kHairs[0])];
    // The match is case-sensitive, and currentFace can still overrule the result through hairFrom.
    f.longHair = name.find("Female") != std::string_view::npos;
    return f;
}

FigurePose poseFigure(Motion motion, float normalizedTime, float height, const glm::vec3& approach) {
    const Angles a = anglesFor(motion, normalizedTime, approach);
    const float h = height;
    FigurePose p;
    p.height = h;
    p[J::Pelvis] = a.offset + glm::vec3(0.0f, kHipY * h, 0.0f);
    p[J::HipL] = p[J::Pelvis] + glm::vec3(-kHipHalf * h, 0.0f, 0.0f);
    p[J::HipR] = p[J::Pelvis] + glm::vec3(kHipHalf * h, 0.0f, 0.0f);
    placeLeg(p, a.legL, -1.0f, J::HipL, J::KneeL, J::AnkleL, J::ToeL, h);
    placeLeg(p, a.legR, 1.0f, J::HipR, J::KneeR, J::AnkleR, J::ToeR, h);
    // Ankle heights already include offset.y, so grounding cancels any vertical part of the
    // approach. For example, a lower ankle at 0.10 of the height moves the body down by 0.06.
    glm::vec3 shift(0.0f, a.lift * h, 0.0f);
    // Standing figures keep the lower foot on the grass whatever the knees do.
    if (a.grounded) shift.y += kAnkleY * h - std::min(p[J::AnkleL].y, p[J::AnkleR].y);
    // Only the joints placed so far are moved. The chest is built from the shifted pelvis
    // afterwards, so torso, head and arms inherit the shift; placing them earlier would leave them
    // behind.
    for (J j : {J::Pelvis, J::HipL, J::HipR, J::KneeL, J::KneeR, J::AnkleL, J::AnkleR, J::ToeL, J::ToeR})
        p[j] += shift;

    const glm::quat torso = torsoRotation(a);
    p[J::Chest] = p[J::Pelvis] + torso * glm::vec3(0.0f, kTorso * h, 0.0f);
    const glm::quat head = torso * glm::angleAxis(a.nod, glm::vec3(1, 0, 0));
    p[J::Head] = p[J::Chest] + head * glm::vec3(0.0f, kHeadAbove * h, 0.0f);
    p[J::ShoulderL] = p[J::Chest] + torso * glm::vec3(-kShoulderHalf * h, -0.02f * h, 0.0f);
    p[J::ShoulderR] = p[J::Chest] + torso * glm::vec3(kShoulderHalf * h, -0.02f * h, 0.0f);
    placeArm(p, a.armL, -1.0f, torso, J::ShoulderL, J::ElbowL, J::HandL, h);
    placeArm(p, a.armR, 1.0f, torso, J::ShoulderR, J::ElbowR, J::HandR, h);
    return p;
}

// Places elbow and hand so that both bones keep their length; the shoulder stays put. The goal is
// in the figure's local space, and p.height must match the pose.
void reachFor(FigurePose& p, bool left, const glm::vec3& goal) {
    const J shoulderJ = left ? J::ShoulderL : J::ShoulderR;
    const J elbowJ = left ? J::ElbowL : J::ElbowR;
    const J handJ = left ? J::HandL : J::HandR;
    const float l1 = figurebody::kUpperArm * p.height, l2 = figurebody::kForearm * p.height;
    const glm::vec3 s = p[shoulderJ];
    glm::vec3 to = goal - s;
    float d = glm::length(to);
    // A goal at the shoulder gives no direction to point in, so the arm keeps its pose.
    if (d < 1e-4f) return;
    const glm::vec3 n = to / d;
    // Keeps a triangle of the two bones possible. For a goal too far away the arm stretches almost
    // straight towards it and the hand stops short.
    d = std::clamp(d, std::abs(l1 - l2) + 1e-3f, l1 + l2 - 1e-4f);
    // The elbow bends out, down and back, away from the body.
    const glm::vec3 pole(left ? -0.4f : 0.4f, -1.0f, -0.3f);
    // Removing the part of pole along the arm leaves the sideways direction for the elbow. If the
    // two are parallel nothing remains to normalise, so straight back is used.
    glm::vec3 across = pole - n * glm::dot(pole, n);
    const float al = glm::length(across);
    across = al > 1e-5f ? across / al : glm::vec3(0.0f, 0.0f, -1.0f);
    // The law of cosines gives how far along the line to the goal the elbow lies, and Pythagoras
    // how far off it. With bones 3 and 4 and distance 5, along is 18 / 10 = 1.8 and out is 2.4.
    const float along = (l1 * l1 - l2 * l2 + d * d) / (2.0f * d);
    const float out = std::sqrt(std::max(l1 * l1 - along * along, 0.0f));
    p[elbowJ] = s + n * along + across * out;
    p[handJ] = s + n * d;
}

FigureRenderer::FigureRenderer() {
    // Goes through the setter so that the bounds fit the default height from the start.
    setHeight(height_);
}

void FigureRenderer::setHeight(float h) {
    // The floor of 0.1 also catches zero and negative heights. The bounds derive from the height,
    // so changes to it must come through here.
    height_ = std::max(h, 0.1f);
    setLocalBounds({{0.0f, height_ * 0.5f, 0.0f}, {height_ * 0.45f, height_, height_ * 0.3f}});
}

namespace {
// Gives null for an absent renderer or an index outside its materials, negative ones included, so
// callers need only one test.
std::shared_ptr<Material> slot(const Ref<Renderer>& from, int index) {
    const Renderer* r = from.get();
    if (!r || index < 0 || index >= static_cast<int>(r->sharedMaterials().size())) return nullptr;
    return r->sharedMaterials()[static_cast<std::size_t>(index)];
}
}  // namespace

Kit FigureRenderer::currentKit() const {
    Kit k = kit;
    if (auto m = slot(kitFrom, kitSlot))
        if (auto picture = m->mainTexture()) {
            k = kitFromPicture(picture->name());
            // A picture name says nothing about gloves, so these two are carried over from the
            // figure's own kit after it is replaced.
            k.gloves = kit.gloves;
            k.gloveColor = kit.gloveColor;
        }
    if (auto m = slot(kitFrom, numberSlot))
        if (auto picture = m->mainTexture()) {
            const std::string& name = picture->name();
            std::size_t start = name.size();
            while (start > 0 && name[start - 1] >= '0' && name[start - 1] <= '9')
                --start;
            // Only one or two trailing digits count as a shirt number; otherwise the number chosen
            // so far stays. The check also ensures that stoi gets digits and a small value, so it
            // cannot throw. This runs after the kit picture so that it has the last word.
            if (start < name.size() && name.size() - start < 3) k.number = std::stoi(name.substr(start));
        }
    return k;
}

// A reference field added to this class needs a line here too, or it is left out of the remapping.
void FigureRenderer::remapReferences(const CloneMap& map) {
    Renderer::remapReferences(map);
    map.remap(kitFrom);
    map.remap(faceFrom);
    map.remap(animator);
    map.remap(leftHandGoal);
    map.remap(rightHandGoal);
    map.remap(headWear);
    map.remap(hairFrom);
}

const Renderer* FigureRenderer::shownHeadWear() const {
    // The first entry in list order that is active and has a renderer wins.
    for (const auto& o : headWear)
        if (o && o->activeInHierarchy())
            if (const Renderer* r = o->getComponent<Renderer>()) return r;
    return nullptr;
}

float FigureRenderer::opacity() const {
    auto m = slot(kitFrom, kitSlot);
    // Follows the alpha of the kit material, so fading that material fades the figure; without one
    // it is opaque.
    return m ? m->color().a : 1.0f;
}

Face FigureRenderer::currentFace() const {
    Face f = face;
    if (const Renderer* from = faceFrom.get())
        if (auto m = from->sharedMaterial())
            if (auto picture = m->mainTexture()) f = faceFromPicture(picture->name());
    // Applied after the picture so that it overrides the hair length guessed from the name. An
    // empty list leaves that guess alone.
    if (!hairFrom.empty())
        f.longHair = std::any_of(hairFrom.begin(), hairFrom.end(),
                                 [](const Ref<GameObject>& o) { return o && o->activeInHierarchy(); });
    return f;
}

const Animator* FigureRenderer::findAnimator() const {
    // An animator set directly takes precedence over one found through the parents.
    if (const Animator* a = animator.get()) return a;
    return getComponentInParent<Animator>();
}

Motion FigureRenderer::currentMotion(float& normalizedTime) const {
    normalizedTime = 0.0f;
    const Animator* a = findAnimator();
    if (!a) return rest;
    const AnimatorStateInfo state = a->currentState();
    // The first matching name wins, so order matters if names repeat. A state that is not listed
    // plays the rest motion at that state's time; without an animator the time stays 0.
    for (const auto& [name, motion] : motions)
        if (state.isName(name)) {
            normalizedTime = state.normalizedTime;
            return motion;
        }
    normalizedTime = state.normalizedTime;
    return rest;
}

FigurePose FigureRenderer::pose() const {
    float t = 0.0f;
    const Motion m = currentMotion(t);
    FigurePose p = poseFigure(m, t, height_, approach);
    // A goal beyond the arm's reach (a look taken off the keeper) is let go.
    const Transform& self = transform();
    // This is twice the arm's length. A goal between one and two lengths away still draws the arm
    // out almost straight; only beyond that is it ignored.
    const float reach = 2.0f * (figurebody::kUpperArm + figurebody::kForearm) * height_;
    auto follow = [&](const Ref<Transform>& goal, bool left) {
        if (!goal) return;
        // Goals are in world space and joints are local, so the goal is converted before measuring
        // or reaching.
        const glm::vec3 at = self.inverseTransformPoint(goal->position());
        if (glm::distance(at, p[left ? Joint::ShoulderL : Joint::ShoulderR]) <= reach) reachFor(p, left, at);
    };
    follow(leftHandGoal, true);
    follow(rightHandGoal, false);
    return p;
}

glm::vec3 FigureRenderer::worldPoint(Joint j) const {
    // Computes the whole pose for a single joint; a caller that needs several should call pose()
    // once and convert the points itself.
    return transform().transformPoint(pose()[j]);
}

}  // namespace platform
