#pragma once
// What a ball or a ball-like free object does when it touches something: whether the touch
// grounds it, and the hit sound its fall earns.
namespace gf {
class GameObject;
}

namespace glassfall {

class AudioManager;

// The audio manager when effects may play now (it exists and the level-complete panel is not
// showing), else null.
AudioManager* effectsAudio();
// A light haptic pulse, when vibration is on.
void lightPulse(const AudioManager& audio);

// Whether touching `other` grounds a ball or a free object: the ground itself, or a ball or free
// object that is grounded already.
bool groundsOnContact(const gf::GameObject& other);

// The speed memory behind the hit sounds: the largest vertical speed since the last sound, at most
// 12; a fall faster than 1.5 earns the next sound.
void rememberFallSpeed(float verticalSpeed, float& MaxVelocity, bool& shouldPlaySound);

// Plays the hit sound for touching `other` (platform hits louder the faster the fall), a light
// haptic pulse with it, and resets the speed memory. A ball meeting a ball-like free object sounds
// like two balls; a free object meeting one sounds like both a ball and a platform.
enum class HitSoundOf { Ball, FreeObject };
void playHitSound(const gf::GameObject& other, HitSoundOf who, float& MaxVelocity, bool& shouldPlaySound);

}  // namespace glassfall
