// `Util`'s maths: periodic quantities, bounded interpolation, transform matrices, ground-plane distances and random
// positions. Angles are in degrees. The ground plane is x-z, with y ignored. Matrices act on column vectors.
#pragma once

#include "base/Math.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include <array>
#include <optional>
#include <vector>

namespace engine {
class Node;
}

namespace shell::Util {

using base::Vec2;
using base::Vec3;
using Matrix = glm::mat4;
using Quaternion = glm::quat;

// x modulo period, in [0, period). An integer period of 0 leaves x as it is.
float Mod(float x, float period = 1);
int Mod(int x, int period = 1);
// How far `high` lies ahead of `low`, going forward.
float CyclicDiff(float high, float low, float period = 1, bool skipWrap = false);
int CyclicDiff(int high, int low, int period = 1, bool skipWrap = false);
// Whether, going forward from `reference`, `compared` is met first.
bool CyclicIsLower(float compared, float comparedTo, float reference, float period = 1);
bool CyclicIsLower(int compared, int comparedTo, int reference, int period = 1);
// Takes the shorter way round.
float CyclicLerp(float a, float b, float t, float period);

Vec3 Clamp(Vec3 v, float length);
// One step of at most `length` or `angle` towards the target.
Vec3 ConstantLerp(Vec3 from, Vec3 to, float length);
Vec3 ConstantSlerp(Vec3 from, Vec3 to, float angle);
Quaternion ConstantSlerp(Quaternion from, Quaternion to, float angle);
Vec3 ProjectOntoPlane(Vec3 v, Vec3 normal);
// The first vector's sideways part with the second one's height.
Vec3 SetHeight(Vec3 originalVector, Vec3 referenceHeightVector, Vec3 upVector);
Vec3 GetHighest(Vec3 a, Vec3 b, Vec3 up);
Vec3 GetLowest(Vec3 a, Vec3 b, Vec3 up);
Vec3 Bezier(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t);
// The line parameters of the two crossings, smaller first.
std::optional<std::array<float, 2>> GetLineSphereIntersections(Vec3 lineStart, Vec3 lineDir, Vec3 sphereCenter,
                                                               float sphereRadius);
bool IsSaneNumber(float f);

Matrix CreateMatrix(Vec3 right, Vec3 up, Vec3 forward, Vec3 position);
Matrix CreateMatrixPosition(Vec3 position);
void TranslateMatrix(Matrix& m, Vec3 position);
Matrix MatrixFromQuaternion(Quaternion q);
Matrix MatrixFromQuaternionPosition(Quaternion q, Vec3 p);
Quaternion QuaternionFromMatrix(const Matrix& m);
// Scale is not carried.
Matrix MatrixSlerp(const Matrix& a, const Matrix& b, float t);
Vec3 TransformVector(const Matrix& m, Vec3 v);
// Nodes turn about z only, so that is the part of a rotation they take.
void TransformFromMatrix(const Matrix& matrix, engine::Node& transform);
Matrix RelativeMatrix(const engine::Node& t, const engine::Node& relativeTo);
Vec3 TransformVector(const engine::Node& transform, Vec3 v);

float GetSqrMagnitude(float x, float y, float z = 0);
float Get2DSqrDistance(float p1x, float p1z, float p2x, float p2z);
float Get2DSqrDistance(Vec3 p1, Vec3 p2);
float Get2DDistance(float p1x, float p1z, float p2x, float p2z);
float Get2DDistance(Vec3 p1, Vec3 p2);
float GetSqrDistance(Vec3 src, Vec3 target);
float GetDistance(Vec3 src, Vec3 target);
// Normalised in three dimensions first, then flattened.
Vec3 GetDirection(Vec3 src, Vec3 target);
Vec2 GetVector2(Vec3 v);
Vec3 GetForwardPos(Vec3 src, Vec3 forward, float distance);
Vec3 GetBetweenPointFromStart(Vec3 start, Vec3 end, float distance);
Vec2 GetBetweenPointFromStartVector2D(Vec3 start, Vec3 end, float distance);

// [min, max)
int GetRndInteger(int min, int max);
// 2.3 gives 3 three times in ten, else 2.
int GetAmountByFloat(float amount);
Vec3 GetRandomCircleVector3(float dis);
Vec3 GetRandom2dSphereVector3(float dis);
Vec2 GetTransRandomPosByRadius(Vec3 center, float radius);
Vec2 GetTransSurroundPosByRadius(Vec3 center, float radius, float angle);
Vec2 GetVec2SurroundPosByRadius(Vec2 center, float radius);
// `targetCount` integers from [min, max), without repeats when `isDifferent`.
std::vector<int> ShuffleArithmetic(int targetCount, int min, int max, bool isDifferent);

} // namespace shell::Util
